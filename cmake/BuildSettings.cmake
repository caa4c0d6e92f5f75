# What belongs to a publisher's accounts. While they are empty, nothing leaves the machine.
set(GLIMMERWHARFS_ANALYTICS_URL "" CACHE STRING "Where analytics events are posted: https://<host>/quernstone-bouncer")
set(GLIMMERWHARFS_ANALYTICS_KEY "" CACHE STRING "The analytics endpoint's key")
set(GLIMMERWHARFS_ATTRIBUTION_APP_TOKEN "" CACHE STRING "The app's token with the attribution service")
set(GLIMMERWHARFS_ATTRIBUTION_EVENT_TOKENS "" CACHE STRING "Its event tokens: AD_VIEW=<token>,AD_CLICK=<token>")
set(GLIMMERWHARFS_CONTENT_URL "" CACHE STRING "The content server, which holds a folder of packed content for each version: https://<host>/content")

# Only this one source sees them, so changing one rebuilds nothing else.
function(compile_in_build_settings source)
    foreach(setting ANALYTICS_URL ANALYTICS_KEY ATTRIBUTION_APP_TOKEN ATTRIBUTION_EVENT_TOKENS CONTENT_URL)
        set_property(SOURCE ${source} APPEND PROPERTY
            COMPILE_DEFINITIONS GLIMMERWHARFS_${setting}="${GLIMMERWHARFS_${setting}}")
    endforeach()
endfunction()

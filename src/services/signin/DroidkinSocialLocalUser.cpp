#include "services/signin/DroidkinSocialLocalUser.h"

#include "host/assets/AssetLibrary.h"
#include "host/core/Exceptions.h"
#include "host/core/HostLocal.h"
#include "host/core/Log.h"
#include "host/graphics/Png.h"
#include "host/graphics/Sprite.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"

namespace {

constexpr const char* DefaultImagePath = "Textures/default_user_picture.png";
constexpr float PhotoTimeoutSeconds = 30;
constexpr const char* NotImplemented = "The method or operation is not implemented.";

/// Shared by every local user, and looked for once a run.
struct DefaultImage {
    bool isLookedFor = false;
    std::optional<Bitmap> picture;
};
constinit HostLocal<DefaultImage> defaultImage;

const std::optional<Bitmap>& DefaultPicture() {
    if (!defaultImage->isLookedFor) {
        // Set before the attempt, so that a missing library or a failed load is not tried again on
        // every read of an image.
        defaultImage->isLookedFor = true;
        if (AssetLibrary* const library = AssetLibrary::TryGet()) {
            try {
                const auto load = library->LoadBuiltIn<Sprite>(DefaultImagePath);
                const Ref<Sprite> sprite = load.WaitForCompletion();
                if (sprite && sprite->texture())
                    defaultImage->picture = Texture::ReadPixels(sprite->texture());
                load.Release();
            } catch (const std::exception&) {
                // A build without the picture shows a plain white one.
            }
        }
    }
    return defaultImage->picture;
}

// Throws where the platform has no games service, so callers can use the reference unchecked.
GamesService& Games() {
    if (!Platform::Get().games) throw InvalidOperationException("This platform has no games service.");
    return *Platform::Get().games;
}

} // namespace

DroidkinSocialLocalUser::DroidkinSocialLocalUser(std::shared_ptr<GamesSignInClient> signInClient,
                                                 Ref<Corvantine::ICoroutineManager> coroutineManager)
    : googlePlayGameClient_(std::move(signInClient)), coroutineManager_(coroutineManager) {}

std::optional<std::string> DroidkinSocialLocalUser::userName() const {
    return playerAccount_ ? std::optional(playerAccount_->displayName) : std::nullopt;
}

std::optional<std::string> DroidkinSocialLocalUser::id() const {
    return playerAccount_ ? std::optional(playerAccount_->playerId) : std::nullopt;
}

// The texture starts as one white pixel, so the result is never null even when no default picture
// can be loaded. Each read also tries the download again until a picture has been assigned.
std::shared_ptr<Texture> DroidkinSocialLocalUser::image() {
    if (!image_) {
        image_ = Texture::FromBitmap(Bitmap({1, 1}, Pixel{255, 255, 255, 255}));
        if (const std::optional<Bitmap>& picture = DefaultPicture()) image_->Assign(*picture);
    }
    TryDownloadImage();
    return image_;
}

void DroidkinSocialLocalUser::TryDownloadImage() {
    if (imageDownloaded_ || !googlePlayGameAccount_) return;
    // The player record's icon is preferred, in high resolution if there is one. Without a record
    // or an icon, the account's photo URL is fetched instead. A read between the two steps of
    // sign-in finds an account but no record, and so takes the photo URL.
    if (playerAccount_ && playerAccount_->hasIconImage) {
        const std::string& uri =
            playerAccount_->hasHiResImage ? playerAccount_->hiResImageUri : playerAccount_->iconImageUri;
        Games().LoadImage(uri, [lifetime = lifetime(), this](const std::optional<Bitmap>& picture) {
            if (lifetime.isAlive() && picture) AssignImage(*picture);
        });
    } else if (!googlePlayGameAccount_->photoUrl.empty() && !photoDownload_ && coroutineManager_) {
        imageDownloaded_ = false;
        photoDownload_ = coroutineManager_->StartCoroutine(DownloadPhoto(googlePlayGameAccount_->photoUrl));
    }
}

// The URL is taken by value so that the routine owns it: a reference into the account could dangle
// after a sign-out.
Routine DroidkinSocialLocalUser::DownloadPhoto(std::string url) {
    const Task<HttpResponse> request = Platform::Get().http->Send(
        {.method = HttpMethod::Get, .url = std::move(url), .timeoutSeconds = PhotoTimeoutSeconds});
    const HttpResponse response = co_await request;
    // On a connection or protocol error the default picture stays.
    if (!response.succeeded()) co_return;
    // A body that does not decode leaves `imageDownloaded_` false, yet the photo URL is not
    // fetched again, since `photoDownload_` stays set.
    try {
        const Bitmap picture = Png::Decode(response.body);
        if (image_) AssignImage(picture);
    } catch (const PictureException&) {
        Log::Warning(
            "[DroidkinSocialLocalUser.DownloadPhoto] The player's picture is not one that can be shown; "
            "the default one stays.");
    }
}

void DroidkinSocialLocalUser::AssignImage(const Bitmap& picture) {
    // Null after a sign-out that came while the picture was on its way: the picture is dropped and
    // the flag stays false.
    if (!image_) return;
    // Written into the existing texture rather than a new one, so that those who already hold the
    // pointer see the change.
    image_->Assign(picture);
    imageDownloaded_ = true;
}

void DroidkinSocialLocalUser::Authenticate(std::function<void(bool)> callback) {
    Authenticate(std::move(callback), false);
}

void DroidkinSocialLocalUser::Authenticate(AuthenticationCallback callback) {
    Authenticate(std::move(callback), false);
}

void DroidkinSocialLocalUser::Authenticate(std::function<void(bool)> callback, bool silent) {
    // Wraps the plain callback in the two-argument form and drops the error text; an empty
    // callback is allowed.
    Authenticate(
        [callback](bool isAuthenticated, const std::optional<std::string>&) {
            if (callback) callback(isAuthenticated);
        },
        silent);
}

// The other overloads all end here. If this object is destroyed before the client answers, the
// caller hears nothing.
void DroidkinSocialLocalUser::Authenticate(AuthenticationCallback callback, bool silent) {
    auto onResult = [lifetime = lifetime(), this, callback](const GamesSignInResult& result) {
        if (lifetime.isAlive()) OnSignIn(result, callback);
    };
    if (silent) {
        googlePlayGameClient_->SilentSignIn(std::move(onResult));
    } else {
        googlePlayGameClient_->SignIn(std::move(onResult));
    }
}

void DroidkinSocialLocalUser::OnSignIn(const GamesSignInResult& result,
                                       const AuthenticationCallback& callback) {
    // The callback gets the present state and the name of the status code. A signed-in player
    // whose new attempt fails is therefore answered with true and an error text.
    if (!result.succeeded()) {
        // A player signed in before stays so.
        if (callback) callback(authenticated(), Games().StatusCodeName(result.statusCode));
        return;
    }
    // From here `authenticated()` is true, although `userName()` and `id()` may be absent until
    // the record arrives.
    googlePlayGameAccount_ = result.account;
    Games().LoadCurrentPlayer(
        *result.account, [lifetime = lifetime(), this, callback](const std::optional<GamesPlayer>& player) {
            if (!lifetime.isAlive()) return;
            if (player) {
                playerAccount_ = player;
                // Fetches only if someone has already asked for the image; otherwise the first
                // read of `image()` starts the download.
                if (image_) TryDownloadImage();
            }
            // The account alone decides the answer, so a record that could not be fetched still
            // counts as signed in.
            if (callback) callback(authenticated(), std::nullopt);
        });
}

// Nothing is cleared until the client has answered, so the player reads as signed in meanwhile.
void DroidkinSocialLocalUser::Logout(std::function<void()> callback) {
    googlePlayGameClient_->SignOut([lifetime = lifetime(), this, callback] {
        if (!lifetime.isAlive()) return;
        googlePlayGameAccount_ = nullptr;
        playerAccount_.reset();
        // Dropped, not overwritten: the next read makes a new texture, and holders of the old one
        // keep its picture.
        image_.reset();
        imageDownloaded_ = false;
        if (callback) callback();
    });
}

SocialProfiles DroidkinSocialLocalUser::friends() const {
    throw NotImplementedException(NotImplemented);
}

bool DroidkinSocialLocalUser::underage() const {
    throw NotImplementedException(NotImplemented);
}

bool DroidkinSocialLocalUser::isFriend() const {
    throw NotImplementedException(NotImplemented);
}

SocialUserState DroidkinSocialLocalUser::state() const {
    throw NotImplementedException(NotImplemented);
}

void DroidkinSocialLocalUser::LoadFriends(std::function<void(bool)>) {
    throw NotImplementedException(NotImplemented);
}

#include "support/HostTest.h"

#include "host/scene/Template.h"

HostTest::HostTest() {
    host = std::make_unique<Host>(
        platform, HostOptions{.productName = "Test", .version = "1.2.3", .seed = 1, .isRepeatable = true});
}

HostTest::~HostTest() = default;

void HostTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) host->RunFrame(FrameSeconds);
}

void HostTest::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

Ref<SceneObject> HostTest::Spawn(std::string_view yaml, Ref<SceneObject> parent) {
    const std::string path = fmt::format("Spawned{}", ++spawnCount_);
    content.Add(path, yaml);
    return content.Load<Template>(path)->root().Clone(parent);
}

Ref<Scene> HostTest::LoadScene(const std::string& name, std::string_view yaml) {
    content.Add(name, yaml);
    return World::Get().LoadScene(*content.Load<SceneAsset>(name));
}

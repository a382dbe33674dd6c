/*
 * Imitates a phone's services with log lines, overlays and local files. Answers to the game do not
 * come inside the call that asks for them: Deliver queues them, and StepServices calls them later.
 * The queue, the running video and the started flags share one struct, so ResetServices can clear
 * them together.
 */
#include "engine/platform/Services.h"

#include <filesystem>

#include "engine/core/Callback.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace {

constexpr size_t ViewedLogLines = 30;

struct ServiceState {
    std::vector<std::function<void()>> dueCallbacks;
    // The overlay of the running video. While this refers to an object, IsReady refuses another.
    Ref<SceneObject> video;
    bool isAdRuntimeStarted = false;
    bool isSocialReady = false;
} services;

// Queues the callback instead of calling it, so the code that reports has finished its own work
// before the game reacts.
void Deliver(std::function<void()> inCallback) {
    services.dueCallbacks.push_back(std::move(inCallback));
}

// Returns null, after logging it, when the template is missing; callers have to check.
SceneObject* ShowOverlay(const char* inPath) {
    const ObjectTemplate* overlay = ObjectTemplate::Load(inPath);
    if (!overlay) Log::Missing("There is no template {}", inPath);
    return overlay ? &overlay->Instantiate() : nullptr;
}

/// Plays the part of a rewarded video. It outlasts a scene change, as a real one would.
class VideoCard final : public Component {
public:
    void OnCreate() override {
        Object().KeepAcrossScenes();
        // The lambda reads onSkipped at the click and not here, because Show fills it in only
        // after it has instantiated the card.
        closeButton->onClick = [this] { End(onSkipped); };
    }

    void OnFrame() override {
        watched += Time::FrameSeconds;
        progress->SetValue(watched / length);
        // Rounded up, so a video of 3 seconds begins at 3 and does not show 0 before its end.
        // After 1.2 seconds the bar stands at 0.4, and 1.8 seconds left show as 2.
        countdown->SetText(std::to_string(int(std::ceil(length - watched))));
        if (watched >= length) End(onCompleted);
    }

    std::function<void()> onCompleted, onSkipped;

private:
    void End(const std::function<void()>& inReport) {
        Object().Hide();
        Object().Destroy();
        // The report is a member of the card that is being destroyed. Deliver takes a copy, which
        // no longer depends on the card when StepServices calls it.
        Deliver(inReport);
    }

    Ref<Button> closeButton;
    Ref<ProgressBar> progress;
    Ref<Label> countdown;
    float length = 3;
    float watched = 0;

    COMPONENT(VideoCard, Component, closeButton, progress, countdown, length)
};

REGISTER_COMPONENT(VideoCard)

}  // namespace

void VideoAds::StartRuntime() {
    services.isAdRuntimeStarted = true;
}

bool VideoAds::IsRuntimeStarted() {
    return services.isAdRuntimeStarted;
}

bool VideoAds::IsReady() {
    return services.isAdRuntimeStarted && !services.video;
}

void VideoAds::Show(std::function<void()> inOnCompleted, std::function<void()> inOnSkipped) {
    if (!IsReady()) return;
    services.video = ShowOverlay("Widget/VideoCard");
    if (VideoCard* card = services.video ? services.video->Get<VideoCard>() : nullptr) {
        card->onCompleted = std::move(inOnCompleted);
        card->onSkipped = std::move(inOnSkipped);
    }
}

void Analytics::CheckDependencies(std::function<void(bool)> inOnResult) {
    // The answer is true every time, as there is nothing to check here.
    Deliver([inOnResult] { Fire(inOnResult, true); });
}

void Analytics::SetCollectionEnabled(bool inEnabled) {
    Log::Info("analytics: collection {}", inEnabled ? "on" : "off");
}

void Analytics::SetUserProperty(const std::string& inName, const std::string& inValue) {
    Log::Info("analytics: user property {}={}", inName, inValue);
}

void Analytics::SetUserId(const std::string& inId) {
    Log::Info("analytics: user {}", inId);
}

void Analytics::SetSessionLimits(int inMinimumSeconds, int inTimeoutSeconds) {
    Log::Info("analytics: a visit counts from {} s and ends after {} s idle", inMinimumSeconds, inTimeoutSeconds);
}

void Analytics::LogLogin() {
    Log::Info("analytics: login");
}

void Analytics::LogEvent(const std::string& inName, const std::string& inParameter, int inValue) {
    Log::Info("analytics: {} {}={}", inName, inParameter, inValue);
}

void Social::Init(std::function<void()> inOnReady) {
    Deliver([inOnReady] {
        // Set before the callback, so that IsInitialized already holds inside it. Until the
        // delivery, a first Init leaves it false.
        services.isSocialReady = true;
        Fire(inOnReady);
    });
}

bool Social::IsInitialized() {
    return services.isSocialReady;
}

void Social::ActivateApp() {
    Log::Info("social: app activated");
}

void Social::LogAppEvent(const std::string& inName, const Parameters& inParameters) {
    std::string line = inName;
    // A name "start" with the parameter level of 3 gives "start level=3".
    for (const auto& [name, value] : inParameters) line += " " + name + "=" + value;
    Log::Info("social: {}", line);
}

std::string Sharing::ShareScreenshot(const std::string& inName, const std::string& inText) {
    std::error_code error;
    // The error is not looked at, since a folder that could not be made shows up below as a
    // picture that could not be written.
    std::filesystem::create_directories(Application::DataFolder(), error);
    const std::string path = Application::DataFolder() + "/" + inName + ".png";
    if (!Window::SavePicture(path)) {
        Log::Error("Could not write {}", path);
        return {};
    }
    Log::Info("shared: {} ({})", path, inText);
    return path;
}

void LogViewer::Show() {
    SceneObject* viewer = ShowOverlay("Widget/LogViewer");
    if (!viewer) return;
    const auto& lines = Log::Recent();
    std::string text;
    // Starts at the last 30 lines: of 100 lines it begins at 70, of 12 at 0. The minimum keeps the
    // unsigned subtraction from wrapping around when there are fewer than 30.
    for (size_t i = lines.size() - std::min(lines.size(), ViewedLogLines); i < lines.size(); ++i)
        text += lines[i] + "\n";
    viewer->GetInChildren<Label>()->SetText(text);
    viewer->GetInChildren<Button>()->onClick = [viewer] { viewer->Destroy(); };
}

void StepServices() {
    // The queue is emptied before the loop. A callback that asks a service for something new then
    // adds to the fresh queue, which is served at the next step, and does not change the list
    // being walked.
    for (const auto& callback : std::exchange(services.dueCallbacks, {})) {
        // Caught one by one, so a callback that fails does not keep the others from running.
        try {
            Fire(callback);
        } catch (const std::exception& failure) {
            Log::Error("A service's callback failed: {}", failure.what());
        }
    }
}

void ResetServices() {
    // This also clears the started flags, so the ad runtime and the social service have to be
    // started again.
    services = {};
}

// The game's executable: registers every layer, starts the engine, loads the first built-in scene and runs
// frames, in a window when a display can be used (headless otherwise or when asked), until the game quits
// or a limit given on the command line is reached.
#include "app/bingo/Layers.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/GameView.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/ui/Canvas.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/Logger.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/hotupdate/ILRuntimeManager.h"
#include "vantel/ui/GlobalWindowManager.h"

#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* kUsage = "usage: bingo [--headless] [--frames N] [--seconds S] [--screenshot FILE]\n"
                               "  --headless         run without a window\n"
                               "  --frames N         end cleanly after N frames (N >= 1)\n"
                               "  --seconds S        end cleanly after S seconds (S > 0)\n"
                               "  --screenshot FILE  write a PNG of the last frame (needs --frames)\n";

template <class T> bool ParseNumber(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Ctrl-C or a termination request ends the game the way quitting does: at the end of the frame, with the
// quit callbacks run and the preferences saved. Quit only stores to a lock-free flag.
extern "C" void RequestQuit(int)
{
    engine::Application::Quit();
}

// The first scene: a canvas whose window manager shows the dialogs of start-up (the content-update prompt).
void BuildLaunchScene(engine::Scene)
{
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* windows = engine::GameObject::Create("GlobalWindowManager");
    windows->transform()->SetParent(canvas->transform(), false);
    windows->AddComponent<QX::Vantel::UI::GlobalWindowManager>();
}

int Usage(FILE* out, int exitCode)
{
    std::fputs(kUsage, out);
    return exitCode;
}

// Why the game could not start; empty while nothing is known to be wrong. The framework logs its own
// errors; the program adds one line naming what could not start and ends with status 1.
std::string& StartFailure()
{
    static std::string failure;
    return failure;
}

void FailStart(std::string why)
{
    if (StartFailure().empty()) {
        StartFailure() = std::move(why);
    }
    engine::Application::Quit();
}

// The folders the program needs before the engine starts: a data folder it can write in, and the built-in
// folder.
bool CheckFolders()
{
    const std::string data = engine::Application::persistentDataPath();
    std::error_code error;
    if (!std::filesystem::is_directory(data, error) || access(data.c_str(), W_OK | X_OK) != 0) {
        FailStart("the data folder '" + data + "' is not a folder the program can write in");
        return false;
    }
    const std::filesystem::path builtIn = content::Resources::Root();
    if (!std::filesystem::is_directory(builtIn, error)) {
        FailStart("the built-in folder '" + builtIn.string() + "' is missing");
        return false;
    }
    return true;
}

// The framework starts itself from the engine configuration of the built-in folder.
void CheckFrameworkStarted()
{
    if (!QX::Vantel::ApplicationManager::IsInited()) {
        FailStart("the framework did not start from the engine configuration of the built-in folder '" +
                  content::Resources::Root().string() + "'");
    }
}

// Once the modules are installed the script layer must have loaded; without it there is no game.
void CheckScriptLoaded(bool loaded)
{
    if (loaded) {
        return;
    }
    const content::ContentSystem& content = content::ContentSystem::Main();
    if (!content.IsInitialized()) {
        FailStart("the content catalog '" + content::ContentSystem::CatalogPath().string() + "' could not be read");
        return;
    }
    const std::string_view key = QX::Vantel::ILRSolution::ILRuntimeManager::kImageKey;
    std::string image(key);
    for (const content::ContentLocation& location : content.FindLocations(key)) {
        image = location.internalId;
    }
    FailStart("the script image '" + image + "' could not be loaded");
}

int Finish()
{
    if (StartFailure().empty()) {
        return 0;
    }
    std::fprintf(stderr, "bingo: could not start: %s\n", StartFailure().c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    engine::Loop::RunLimits limits;
    render::GameViewOptions view;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return Usage(stdout, 0);
        }
        if (arg == "--headless") {
            view.window = false;
            continue;
        }
        if (arg == "--screenshot") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, "bingo: bad argument '%s'\n", argv[i]);
                return Usage(stderr, 2);
            }
            view.screenshotPath = argv[++i];
            continue;
        }
        const bool frames = arg == "--frames";
        const bool seconds = arg == "--seconds";
        if ((!frames && !seconds) || i + 1 >= argc) {
            std::fprintf(stderr, "bingo: bad argument '%s'\n", argv[i]);
            return Usage(stderr, 2);
        }
        const std::string_view value = argv[++i];
        const bool valid = frames ? ParseNumber(value, limits.maxFrames) && limits.maxFrames >= 1
                                  : ParseNumber(value, limits.maxSeconds) && limits.maxSeconds > 0.0;
        if (!valid) {
            std::fprintf(stderr, "bingo: bad value '%s' for %s\n", argv[i], argv[i - 1]);
            return Usage(stderr, 2);
        }
    }

    if (!view.screenshotPath.empty() && limits.maxFrames == 0) {
        std::fprintf(stderr, "bingo: --screenshot needs --frames\n");
        return Usage(stderr, 2);
    }
    view.screenshotFrame = limits.maxFrames;

    engine::Application::IsQuitRequested(); // creates the state before a signal can arrive
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    if (!CheckFolders()) {
        return Finish();
    }

    app::Install();
    // The framework starts itself around the first scene: environment settings, then the host and modules.
    QX::Vantel::AddStartHooks();
    // The script's entry runs once the modules (the hot-update bridge among them) are installed.
    QX::Vantel::ApplicationManager::OnModulesInstallCompleted().Subscribe(
        [] { QX::Vantel::ILRSolution::ILRuntimeManager::ExecuteHotClassMainMethod(); });
    static bool scriptLoaded = false;
    QX::Vantel::ILRSolution::ILRuntimeManager::OnILRInited().Subscribe([] { scriptLoaded = true; });
    QX::Vantel::ApplicationManager::OnModulesInstallCompleted().Subscribe([] { CheckScriptLoaded(scriptLoaded); });
    // The log file belongs to a run of the program, not to the tests that start the engine many times.
    engine::Loop::AddStartHook(engine::StartHookTiming::AfterSceneLoad, &QX::Vantel::Logger::Init);
    engine::SceneManager::AddBuiltInScene("Launch", &BuildLaunchScene);
    render::GameView::Attach(view);
    engine::Loop::Start("Launch");
    // Headless, an advert closes itself once it has run; in a window the player closes it.
    if (render::GameView::current() != nullptr && render::GameView::current()->hasWindow()) {
        sdk::AdNetworkSdk::Instance().SetAutoClose(false);
    }
    CheckFrameworkStarted();
    const int64_t frames = engine::Loop::Run(limits);
    const bool screenshotFailed = !view.screenshotPath.empty() && !render::GameView::current()->screenshotWritten();
    engine::Debug::Log("bingo: ended after " + std::to_string(frames) + " frames");
    // Built-in settings stay loaded for the whole run; let them go before the engine counts what is left.
    content::Resources::UnloadAll();
    engine::Loop::Reset();
    if (screenshotFailed && StartFailure().empty()) {
        std::fprintf(stderr, "bingo: the screenshot '%s' could not be written\n", view.screenshotPath.c_str());
        return 1;
    }
    return Finish();
}

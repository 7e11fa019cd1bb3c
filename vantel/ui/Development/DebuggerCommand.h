#pragma once
// The command line page: finds the methods marked ConsoleCmd by part of their name and runs one by name
// with int, float and text arguments. The method maps are filled once, by a scan on a worker thread that
// builds its own maps and hands them over whole when it has finished; the main thread takes them on its
// next draw or run, so the two threads never share a map that is being filled.

#include "platform/base/OrderedMap.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/imgui/GuiEvent.h"
#include "vantel/ui/Development/ConsoleCmdRegistry.h"
#include "vantel/ui/Development/IDebugger.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Development {

class DebuggerCommand final : public IDebugger
{
public:
    static constexpr const char* seachBarControlName = "SearchBarTextfield";
    static constexpr int maxSearchResultCount = 10;
    static constexpr int searchResultLabelHeight = 50;
    static constexpr float kExecuteWidth = 150.0f;

    DebuggerCommand() = default;
    ~DebuggerCommand() override;

    static void RegisterType(engine::TypeRegistry& registry);

    int order() const override { return 3; }
    std::string Title() const override { return "DebuggerCommand"; }
    // Starts the scan of the command methods. The first method of a name is kept; later ones of the same
    // name are skipped.
    void OnInit() override;
    // Waits for the scan to end.
    void OnDispose() override;
    void OnDraw() override;

    // Runs a command text: the first word names the method, the next words fill its parameters. An unknown
    // name or an instance method does nothing.
    void Run(const std::string& text);
    // Waits for the scan and takes its maps (tests and hosts that need the commands at once).
    void WaitForScan();

    const std::string& command() const { return commandStr; }
    const std::vector<std::string>& results() const { return searchResult; }
    int selected() const { return selectedEntry; }
    bool scanning() const { return threadRunning.load(); }

    ui::KeyCode ActivationKeyBind = ui::KeyCode::BackQuote;

private:
    struct Scan
    {
        base::OrderedMap<std::string, ConsoleMethod> methods;
        base::OrderedMap<std::string, std::string> methodDescriptions;
        base::OrderedMap<std::string, std::vector<ConsoleParameter>> methodParameters;
    };

    void TakeScan();
    void OnTextChanged();
    void RefreshResults();
    void Close();
    std::string ResultLabel(const std::string& name) const;

    std::string commandStr;
    base::OrderedMap<std::string, ConsoleMethod> methods;
    base::OrderedMap<std::string, std::string> methodDescriptions;
    base::OrderedMap<std::string, std::vector<ConsoleParameter>> methodParameters;
    int selectedEntry = -1;
    engine::Vector2 m_scroll;
    std::vector<std::string> searchResult;
    std::atomic<bool> threadRunning{false};
    std::thread m_worker;
    std::mutex m_scanMutex;
    std::optional<Scan> m_finishedScan;
};

} // namespace QX::Vantel::Development

/*
 * Runs a command line with search over the registered console methods. OnInit builds lookup tables
 * on a worker thread, which leaves them in m_finishedScan under m_scanMutex; TakeScan later moves
 * them into the tables that drawing, searching and running use. OnDraw handles keys, the result
 * list and the text field, sends edits to OnTextChanged and submitted lines to Run, then resets
 * the input with Close.
 */
#include "vantel/ui/Development/DebuggerCommand.h"

#include "platform/base/NumberParse.h"
#include "platform/base/Text.h"
#include "platform/engine/Screen.h"
#include "platform/ui/imgui/ImmediateGui.h"

#include <algorithm>

namespace QX::Vantel::Development {

namespace {

using ui::ImmediateGui;

constexpr float kFieldPadding = 10.0f;

} // namespace

DebuggerCommand::~DebuggerCommand()
{
    // Destroying a std::thread that is still joinable terminates the program, and the worker also
    // uses this object's members.
    OnDispose();
}

void DebuggerCommand::OnInit()
{
    // A thread stays joinable after its work ends, until it is joined. A new scan therefore needs
    // OnDispose or WaitForScan first; assigning over a joinable thread would terminate the
    // program.
    if (m_worker.joinable()) {
        return;
    }
    threadRunning = true;
    m_worker = std::thread([this] {
        Scan scan;
        for (ConsoleMethod& method : ConsoleCmdRegistry::Methods()) {
            // Names are the keys, so the first registration of a name wins and later ones,
            // overloads included, are left out.
            if (scan.methods.ContainsKey(method.name)) {
                continue;
            }
            // The name, parameters and description are copied out before the method itself is
            // moved into the table.
            const std::string name = method.name;
            scan.methodParameters.Add(name, method.parameters);
            scan.methodDescriptions.Add(name, method.attribute.description);
            scan.methods.Add(name, std::move(method));
        }
        {
            // The lock covers just the handover; the scan is built in a local that no other thread
            // sees.
            std::lock_guard lock(m_scanMutex);
            m_finishedScan = std::move(scan);
        }
        // Cleared after the handover, so the flag stays up until the result is in place.
        threadRunning = false;
    });
}

void DebuggerCommand::OnDispose()
{
    // Blocks until the scan is done. Afterwards the thread is no longer joinable, so calling this
    // again does nothing.
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void DebuggerCommand::WaitForScan()
{
    // Joining first ensures that a scan under way has been handed over before TakeScan looks for
    // it.
    OnDispose();
    TakeScan();
}

void DebuggerCommand::TakeScan()
{
    std::optional<Scan> scan;
    {
        std::lock_guard lock(m_scanMutex);
        // Swapping with an empty optional also clears the slot, so each scan is taken once. With
        // none waiting, the present tables stay in use.
        scan.swap(m_finishedScan);
    }
    if (!scan) {
        return;
    }
    methods = std::move(scan->methods);
    methodDescriptions = std::move(scan->methodDescriptions);
    methodParameters = std::move(scan->methodParameters);
}

void DebuggerCommand::OnDraw()
{
    TakeScan();
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // A font size of 16 gives a field 26 high, flush with the bottom of the screen; the results
    // box sits directly above it.
    const float fieldHeight = static_cast<float>(ImmediateGui::textFieldFontSize()) + kFieldPadding;
    const float fieldTop = screenHeight - fieldHeight;

    const ui::GuiEvent& event = ImmediateGui::currentEvent();
    if (event.type == ui::GuiEventType::KeyDown &&
        (event.keyCode == ui::KeyCode::UpArrow || event.keyCode == ui::KeyCode::DownArrow) && !searchResult.empty()) {
        const int count = static_cast<int>(searchResult.size());
        const int step = event.keyCode == ui::KeyCode::UpArrow ? -1 : 1;
        // With nothing selected, Down picks the first result and Up the last. Otherwise the
        // selection wraps: of 5 results, Up from 0 gives (0 - 1 + 5) % 5 = 4. Adding count keeps
        // the left side from going negative, where % would give a negative index.
        selectedEntry = selectedEntry < 0 ? (step > 0 ? 0 : count - 1) : (selectedEntry + step + count) % count;
        // Scrolls the selected row to the top of the list: row 3 lies three label heights down.
        m_scroll.y = static_cast<float>(searchResultLabelHeight * selectedEntry);
        ImmediateGui::UseEvent();
    } else if (event.type == ui::GuiEventType::KeyUp && event.keyCode == ui::KeyCode::Return) {
        ImmediateGui::UseEvent();
        // Return runs the text as typed, not the highlighted result, which Tab or a click must
        // first bring into the field.
        const std::string text = commandStr;
        Run(text);
        Close();
    } else if (event.type == ui::GuiEventType::KeyUp && event.keyCode == ui::KeyCode::Tab) {
        ImmediateGui::UseEvent();
        if (selectedEntry >= 0 && selectedEntry < static_cast<int>(searchResult.size())) {
            // Replaces the whole line, including arguments already typed. OnTextChanged is not
            // called, so the result list stays as it is.
            commandStr = searchResult[selectedEntry];
        }
    }

    // The limit caps the height of the box, not the list: the loop below draws every result, and
    // those beyond the limit are reached by scrolling.
    const int shown = std::min(static_cast<int>(searchResult.size()), maxSearchResultCount);
    const float boxHeight = static_cast<float>(searchResultLabelHeight * shown);
    ImmediateGui::BeginArea(engine::Rect(0.0f, fieldTop - boxHeight, screenWidth, boxHeight));
    m_scroll = ImmediateGui::BeginScrollView(m_scroll, screenWidth, boxHeight);
    for (int i = 0; i < static_cast<int>(searchResult.size()); ++i) {
        ImmediateGui::SetContentColor(i == selectedEntry ? engine::Color::yellow() : engine::Color::white());
        if (ImmediateGui::Button(ResultLabel(searchResult[i]), 0.0f, static_cast<float>(searchResultLabelHeight))) {
            commandStr = searchResult[i];
            selectedEntry = i;
        }
    }
    ImmediateGui::EndScrollView();
    ImmediateGui::EndArea();
    // Puts the colour back, so the last row's tint does not carry over to the text field and
    // button.
    ImmediateGui::SetContentColor(engine::Color::white());

    // The name belongs to the next control, the text field below. Focus is requested on every
    // draw, so typing goes there without a click.
    ImmediateGui::SetNextControlName(seachBarControlName);
    ImmediateGui::FocusControl(seachBarControlName);
    const std::string text =
        ImmediateGui::TextField(engine::Rect(0.0f, fieldTop, screenWidth - kExecuteWidth, fieldHeight), commandStr);
    // The field returns its edited text, and a difference from commandStr is the sign of an edit.
    if (text != commandStr) {
        commandStr = text;
        OnTextChanged();
    }

    ImmediateGui::BeginArea(engine::Rect(screenWidth - kExecuteWidth, fieldTop, kExecuteWidth, fieldHeight));
    if (ImmediateGui::Button("Execute", kExecuteWidth, fieldHeight)) {
        const std::string command = commandStr;
        Run(command);
        Close();
    }
    ImmediateGui::EndArea();
}

void DebuggerCommand::OnTextChanged()
{
    if (commandStr.empty()) {
        searchResult.clear();
        selectedEntry = -1;
        return;
    }
    // When the back quote is the activation key, typing it also closes: the line is discarded,
    // whatever stood before it.
    if (ActivationKeyBind == ui::KeyCode::BackQuote && commandStr.back() == '`') {
        Close();
        return;
    }
    // A space means the name is finished and arguments follow, so the results found for the name
    // are kept.
    if (commandStr.find(' ') == std::string::npos) {
        RefreshResults();
    }
}

// Matches any part of a name, ignoring case: "LOG" finds "ShowLog". The selection is kept by
// position, so after a new search the same index may stand for another method.
void DebuggerCommand::RefreshResults()
{
    searchResult.clear();
    const std::string wanted = base::Text::ToLowerInvariant(commandStr);
    for (const auto& [name, method] : methods) {
        if (base::Text::ToLowerInvariant(name).find(wanted) != std::string::npos &&
            std::find(searchResult.begin(), searchResult.end(), name) == searchResult.end()) {
            searchResult.push_back(name);
        }
    }
    // The selection indexes the results: one left past their end would name nothing.
    if (selectedEntry >= static_cast<int>(searchResult.size())) {
        selectedEntry = -1;
    }
    if (!searchResult.empty() && selectedEntry < 0) {
        selectedEntry = 0;
    }
}

// Resets the input alone; the scanned tables remain for the next command.
void DebuggerCommand::Close()
{
    commandStr.clear();
    searchResult.clear();
    selectedEntry = -1;
}

// Builds display text only; choosing a result copies the bare name. A method Give with parameters
// id and count shows its name followed by [id,count], then its description if it has one.
std::string DebuggerCommand::ResultLabel(const std::string& name) const
{
    std::string label = name;
    if (const auto* parameters = methodParameters.Find(name); parameters != nullptr && !parameters->empty()) {
        label += "        [";
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            label += (i == 0 ? "" : ",") + (*parameters)[i].name;
        }
        label += "]";
    }
    if (const std::string* description = methodDescriptions.Find(name);
        description != nullptr && !description->empty()) {
        label += "                {---   " + *description + "   ---}";
    }
    return label;
}

// Word 0 names the method and word i + 1 fills parameter i, so in "Give 7 gold" the 7 goes to the
// first parameter. Surplus words are ignored, and a string parameter takes a single word.
void DebuggerCommand::Run(const std::string& text)
{
    // Picks up a scan that finished after the last draw, before the name is looked up.
    TakeScan();
    const std::vector<std::string> words = base::Text::Split(text, u' ');
    const ConsoleMethod* method = words.empty() ? nullptr : methods.Find(words[0]);
    const std::vector<ConsoleParameter>* parameters = words.empty() ? nullptr : methodParameters.Find(words[0]);
    // Unknown names and instance methods end here silently. The check on invoke matters because
    // calling an empty std::function throws.
    if (method == nullptr || !method->isStatic || parameters == nullptr || !method->invoke) {
        return;
    }
    std::vector<ConsoleArgument> arguments;
    for (std::size_t i = 0; i < parameters->size(); ++i) {
        ConsoleArgument argument;
        if (i + 1 < words.size()) {
            const std::string& word = words[i + 1];
            switch ((*parameters)[i].type) {
            case ConsoleParameterType::Int: {
                int32_t value = 0;
                // A word that does not parse, such as "abc" for an Int, leaves the argument
                // without a value; methods added through RegisterStatic then receive the type's
                // default, here 0.
                if (base::TryParseInt32(word, value)) {
                    argument = value;
                }
                break;
            }
            case ConsoleParameterType::Float: {
                float value = 0.0f;
                if (base::TryParseSingle(word, value)) {
                    argument = value;
                }
                break;
            }
            case ConsoleParameterType::String:
                argument = word;
                break;
            case ConsoleParameterType::Other:
                break;
            }
        }
        // Added even without a value, so that arguments and parameters keep matching positions.
        arguments.push_back(std::move(argument));
    }
    // Copied: the command may register or scan again while it runs.
    const auto invoke = method->invoke;
    invoke(arguments);
}

} // namespace QX::Vantel::Development

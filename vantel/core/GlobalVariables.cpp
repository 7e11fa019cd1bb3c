/*
 * Keeps one process-wide table and its mutex in a function-local static, which every operation
 * reaches through State() and locks before touching. Clear drops the table itself, not just its
 * entries, and the reads treat a missing table as an empty one.
 */
#include "vantel/core/GlobalVariables.h"

#include <memory>
#include <mutex>

namespace {

struct Table
{
    std::mutex lockObject;
    // Made by the first Set.
    std::unique_ptr<GlobalVariables::Variables> variablesDictionary;
};

Table& State()
{
    // Built on first use, which the language makes thread-safe, so even a Set during static
    // initialisation finds a working mutex.
    static Table table;
    return table;
}

} // namespace

void GlobalVariables::Set(const std::string& key, std::any value)
{
    Table& table = State();
    std::lock_guard<std::mutex> lock(table.lockObject);
    if (!table.variablesDictionary) {
        table.variablesDictionary = std::make_unique<Variables>();
    }
    (*table.variablesDictionary)[key] = std::move(value);
}

GlobalVariables::Variables GlobalVariables::GetAll()
{
    Table& table = State();
    std::lock_guard<std::mutex> lock(table.lockObject);
    return table.variablesDictionary ? *table.variablesDictionary : Variables();
}

void GlobalVariables::Clear()
{
    Table& table = State();
    std::lock_guard<std::mutex> lock(table.lockObject);
    table.variablesDictionary.reset();
}

std::any GlobalVariables::Find(std::string_view key)
{
    Table& table = State();
    std::lock_guard<std::mutex> lock(table.lockObject);
    if (!table.variablesDictionary) {
        return {};
    }
    std::any value;
    table.variablesDictionary->TryGetValue(std::string(key), value);
    return value;
}

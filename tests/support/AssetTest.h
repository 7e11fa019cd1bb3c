#pragma once
// A clean engine per test for the asset-type folders (graphics, animation, audio): the engine reset before
// and after (the last reset must find no leak), the folder's types registered through RegisterTypes(),
// console output silenced, logged errors and problems (errors, warnings, exceptions) kept, and frames
// stepped by an exact binary dt so that times add up without rounding. Assets made through Own() are
// destroyed before the final reset.

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

class AssetTest : public ::testing::Test
{
protected:
    static constexpr double kDt = 0.125;

    // The folder's registrations, run after the engine reset.
    virtual void RegisterTypes() {}

    void SetUp() override
    {
        Loop::Reset();
        RegisterTypes();
        Debug::SetConsoleEnabled(false);
        Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, LogType type) {
                if (type == LogType::Error) {
                    errors.push_back(message);
                }
                if (type == LogType::Error || type == LogType::Warning || type == LogType::Exception) {
                    problems.push_back(message);
                }
            });
    }

    void TearDown() override
    {
        for (const Ref<Object>& asset : m_owned) {
            Object::DestroyImmediate(asset.get());
        }
        EXPECT_EQ(Loop::Reset(), 0u) << "objects leaked outside every scene";
        Debug::SetConsoleEnabled(true);
    }

    // Keeps an asset until the end of the test.
    template <class T> T* Own(T* asset)
    {
        m_owned.emplace_back(asset);
        return asset;
    }

    static void Step(int frames = 1, double dt = kDt)
    {
        for (int i = 0; i < frames; ++i) {
            Loop::Step(dt);
        }
    }

    // Errors logged since the last call.
    std::size_t TakeErrors()
    {
        const std::size_t n = errors.size();
        errors.clear();
        return n;
    }

    // Warnings, errors and exceptions logged since the last call.
    std::size_t TakeProblems()
    {
        const std::size_t n = problems.size();
        problems.clear();
        return n;
    }

    std::vector<std::string> errors;
    std::vector<std::string> problems;

private:
    std::vector<Ref<Object>> m_owned;
};

} // namespace engine::testing

/*
 * Checks how a culture is looked up by name, picked from the process environment and made current
 * for a while. The lookup and environment tests run over small tables, while the last one compares
 * object identity before and after a scope. The environment test overwrites process variables and
 * leaves them changed.
 */
#include "platform/base/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Culture, Find_AcceptsSupportedNamesOnly)
{
    struct Case
    {
        const char* name;
        const char* expected; // nullptr: unsupported
    } cases[] = {
        {"en-US", "en-US"}, {"en_us", "en-US"}, {"de-DE", "de-DE"}, {"DE_de", "de-DE"}, {"", ""},
        {"fr-FR", nullptr}, {"en", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const base::Culture* found = base::Culture::Find(c.name);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            // Must be fatal, because the next line dereferences the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name, c.expected);
        }
    }
}

TEST(Culture, FromEnvironment_FirstSetVariableDecides)
{
    struct Case
    {
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, "de_DE.UTF-8", "de-DE"},
        {"en_US.UTF-8", "de_DE.UTF-8", "en-US"},
        {"C", "de_DE.UTF-8", "en-US"},
        {nullptr, "fr_FR.UTF-8", "en-US"},
        {nullptr, nullptr, "en-US"},
    };
    // The first set variable decides even when its value names no supported culture: "C" in LC_ALL
    // gives en-US although LANG asks for German.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ::unsetenv("LC_NUMERIC");
        c.lcAll ? ::setenv("LC_ALL", c.lcAll, 1) : ::unsetenv("LC_ALL");
        c.lang ? ::setenv("LANG", c.lang, 1) : ::unsetenv("LANG");
        EXPECT_EQ(base::Culture::FromEnvironment().name, c.expected);
    }
}

TEST(Culture, Scope_RestoresPreviousCulture)
{
    const base::Culture& before = base::Culture::Current();
    {
        base::CultureScope scope(base::Culture::DeDE());
        EXPECT_EQ(base::Culture::Current().number.decimalSeparator, ",");
    }
    EXPECT_EQ(&base::Culture::Current(), &before);
}

} // namespace

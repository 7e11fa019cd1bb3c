/*
 * Checks that form fields are escaped byte by byte and joined in the order they were added,
 * together with the content type that goes with such a body.
 */
#include "platform/web/WWWForm.h"

#include <gtest/gtest.h>

#include <string>

namespace web {
namespace {

TEST(WWWFormTest, Encode_Bytes_FormEncoding)
{
    struct Case
    {
        const char* text;
        const char* encoded;
    };
    // Escapes work on bytes, so a two-byte UTF-8 letter becomes two of them. A literal plus must
    // be escaped because a bare one stands for a space.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._*", "AZaz09-._*"},
        {"a b", "a+b"},
        {"a+b", "a%2Bb"},
        {"&=%?#/", "%26%3D%25%3F%23%2F"},
        {"~!'()", "%7E%21%27%28%29"},
        {"\r\n", "%0D%0A"},
        {"\xC3\xBC\xE4\xB8\xAD", "%C3%BC%E4%B8%AD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WWWForm::Encode(c.text), c.encoded);
    }
}

TEST(WWWFormTest, Data_Fields_KeptInOrderOfAdditionWithRepeats)
{
    WWWForm form;
    EXPECT_EQ(form.data(), "");

    form.AddField("version", "1.0 beta");
    form.AddField("count", -7);
    form.AddField("empty", "");
    form.AddField("version", "again");

    EXPECT_EQ(form.data(), "version=1.0+beta&count=-7&empty=&version=again");
    ASSERT_EQ(form.fields().size(), 4u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(form.fields()[3], (WWWForm::Field{"version", "again"}));
    EXPECT_EQ(form.headers(), (std::vector<WWWForm::Field>{{"Content-Type", "application/x-www-form-urlencoded"}}));
}

} // namespace
} // namespace web

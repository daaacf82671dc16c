/*
 * Looks enum keys up by text through the meta-object of OrvennaTypes and compares the numbers
 * found with literals, so a changed enum shows here.
 */
#include "ui/channels/OrvennaTypes.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

// QML reads these by name: a renamed key or shifted value breaks every view that uses it.
TEST(OrvennaTypesTest, QmlNamesCarryTheirNumbers)
{
    struct Case
    {
        const char *enumName;
        const char *key;
        int value;
    };
    const Case cases[] = {
        {"StripType", "StripTypeEmpty", 1},    {"StripType", "StripTypeInput", 3},
        {"StripType", "StripTypeSolo", 9},     {"StripType", "StripTypeAll", 10},
        {"SendPosition", "Bus_PreMute", 2},    {"LabelPosition", "Right", 3},
        {"SoloBusNumber", "Solo1AndSolo2", 2},
    };
    for (const Case &c : cases) {
        const QMetaObject &meta = OrvennaTypes::staticMetaObject;
        const QMetaEnum metaEnum = meta.enumerator(meta.indexOfEnumerator(c.enumName));
        // indexOfEnumerator gives -1 for an unknown name, and that leads to an invalid QMetaEnum;
        // stopping here names the missing enum.
        ASSERT_TRUE(metaEnum.isValid()) << c.enumName;
        EXPECT_EQ(metaEnum.keyToValue(c.key), c.value) << c.key;
    }
}

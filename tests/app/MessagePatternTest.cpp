/*
 * Formats one message per level with the program's own Qt message pattern and matches each result
 * against an anchored expression, so extra text fails as surely as missing text.
 */
#include "app/Program.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

QString formatted(QtMsgType type, const char *text)
{
    // The pattern is process-wide state, so it is installed right before the one line it has to
    // shape.
    qSetMessagePattern(UserInterface::Program::messagePattern());
    const QString line = qFormatLogMessage(type, QMessageLogContext(), QString::fromLatin1(text));
    qSetMessagePattern(QString());
    return line;
}

TEST(MessagePattern, PrefixesTheTimeAndTheLevelOfWarningsAndWorse)
{
    const struct
    {
        QtMsgType type;
        const char *expected;
    } cases[] = {
        {QtDebugMsg, R"(^\[\d\d:\d\d:\d\d\] x$)"},
        {QtInfoMsg, R"(^\[\d\d:\d\d:\d\d\] x$)"},
        {QtWarningMsg, R"(^\[\d\d:\d\d:\d\d\] WARNING: x$)"},
        {QtCriticalMsg, R"(^\[\d\d:\d\d:\d\d\] CRITICAL: x$)"},
    };
    for (const auto &each : cases) {
        const QString line = formatted(each.type, "x");
        EXPECT_TRUE(QRegularExpression(each.expected).match(line).hasMatch()) << line.toStdString();
    }
}

} // namespace

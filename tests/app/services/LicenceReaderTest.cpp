/*
 * Checks that LicenceReader serves texts from the qrc:/licences/ folder and refuses sources
 * outside it. A test starts a read and waits for textRead or readFailed; the parameterised ones
 * also confirm that no signal came during the call itself. The accepted and the refused sources
 * are run as parameters through one test body each.
 */
#include "app/services/LicenceReader.h"
#include "tests/app/services/LogCapture.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct Document
{
    const char *source;
    const char *opening;
};

// Lets GoogleTest name a failing parameter by its source instead of dumping its bytes.
std::ostream &operator<<(std::ostream &out, const Document &document)
{
    return out << document.source;
}

class LicenceDocuments : public testing::TestWithParam<Document>
{
};

class RefusedSources : public testing::TestWithParam<const char *>
{
};

} // namespace

TEST_P(LicenceDocuments, AnswerAfterTheCallWithTheWholeText)
{
    LicenceReader reader;
    QSignalSpy read(&reader, &LicenceReader::textRead);
    reader.read(QUrl(QString::fromLatin1(GetParam().source)));
    // No answer yet: it comes through the event loop that wait runs.
    EXPECT_EQ(read.count(), 0);
    ASSERT_TRUE(read.wait(5000));
    EXPECT_EQ(read.at(0).at(0).toUrl(), QUrl(QString::fromLatin1(GetParam().source)));
    EXPECT_THAT(read.at(0).at(1).toString().toStdString(), HasSubstr(GetParam().opening));
}

// The last source has three slashes, an empty host, and is accepted like the single-slash form.
INSTANTIATE_TEST_SUITE_P(
    TheFiveTexts, LicenceDocuments,
    testing::Values(Document{"qrc:/licences/eula.htm", "Tervane Pelmora Editor"},
                    Document{"qrc:/licences/lgpl3.htm", "GNU LESSER GENERAL PUBLIC LICENSE"},
                    Document{"qrc:/licences/gpl3.htm", "GNU GENERAL PUBLIC LICENSE"},
                    Document{"qrc:/licences/licence-e.txt", "GNU Lesser General Public License"},
                    Document{"qrc:///licences/licence-e-2.txt", "public domain"}));

TEST_P(RefusedSources, FailLaterWithAWarningAndReadNothing)
{
    LicenceReader reader;
    QSignalSpy read(&reader, &LicenceReader::textRead);
    QSignalSpy failed(&reader, &LicenceReader::readFailed);
    LogCapture log;
    reader.read(QUrl(QString::fromLatin1(GetParam())));
    EXPECT_EQ(failed.count(), 0);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(read.count(), 0);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_THAT(log.lines().at(0).toStdString(), HasSubstr("LicenceReader: Refused to read"));
}

// Covers the ways out of the folder: another scheme, a .. step, another folder, a host, a query,
// no scheme and an empty URL.
INSTANTIATE_TEST_SUITE_P(OutsideTheLicences, RefusedSources,
                         testing::Values("file:///etc/passwd", "qrc:/licences/../fonts/Regular",
                                         "qrc:/fonts/Regular", "qrc://host/licences/eula.htm",
                                         "qrc:/licences/eula.htm?x", "http://127.0.0.1:9/licences/eula.htm",
                                         "/licences/eula.htm", ""));

TEST(LicenceReader, AMissingLicenceFailsWithAWarning)
{
    LicenceReader reader;
    QSignalSpy failed(&reader, &LicenceReader::readFailed);
    LogCapture log;
    // This source passes the check on the folder, so it fails only at reading, with Cannot read
    // instead of Refused to read.
    reader.read(QUrl(QStringLiteral("qrc:/licences/none.txt")));
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.at(0).at(0).toUrl(), QUrl(QStringLiteral("qrc:/licences/none.txt")));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_THAT(log.lines().at(0).toStdString(), HasSubstr("LicenceReader: Cannot read"));
}

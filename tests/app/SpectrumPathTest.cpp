// The console's spectrum analysers on their way to the screen: band meters found in the meter store
// by the key the engine's meter reports use, read by the user-interface analysers, drawn by a
// Spectrogram.

#include "tests/app/ProgramRun.h"

#include "app/services/painted/MeterTextureProvider.h"
#include "app/services/painted/Spectrogram.h"
#include "model/meters/IMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;

constexpr int bandCount = 32;

// The level the test gives band b of an analyser: one meter step of 0.5 dB per band, from 130 up.
int levelOf(int band)
{
    return 130 + band;
}

// Sets the level of band b of analyser n the way the program reaches it: the engine's meter reports
// find it by the hash of its address; the desktop program's meters take their level from setLevel.
void feedBand(Orvenna::Core::MeterStore &store, int analyser, int band, int level)
{
    const QString address = OrvennaCore::MeterFactory::meterAddress(
        QStringLiteral("/analyser/%1/band/%2").arg(analyser).arg(band), QStringLiteral("outputmeter"));
    const std::shared_ptr<OrvennaCore::IMeter> meter = store.find(qHash(address, 0)).lock();
    ASSERT_TRUE(meter) << address.toStdString();
    meter->setLevel(quint32(level));
}

// Exposes the paint to read the node tree the renderer gets.
class ShownSpectrogram : public UserInterface::Spectrogram
{
public:
    using Spectrogram::Spectrogram;
    ~ShownSpectrogram() override { delete m_node; }

    QSGNode *paint()
    {
        m_node = updatePaintNode(m_node, nullptr);
        return m_node;
    }

    // Where the level mask of a row starts: the level reaches from the centre to here.
    float maskStart(int child, int row)
    {
        return static_cast<QSGGeometryNode *>(paint()->childAtIndex(child))
            ->geometry()
            ->vertexDataAsPoint2D()[2 * row]
            .x;
    }

private:
    QSGNode *m_node = nullptr;
};

struct SpectrumPath : testing::Test
{
    void SetUp() override
    {
        window.resize(240, 290);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.grabWindow();
        UserInterface::MeterTextureProvider::instance()->createTextures();
        ASSERT_TRUE(UserInterface::MeterTextureProvider::instance()->isReady());
    }

    UserInterface::SpectrumAnalyzer *analyser(QObject *shown)
    {
        return qobject_cast<UserInterface::SpectrumAnalyzer *>(shown);
    }

    // Before the window: the scene graph chooses its backend once.
    const bool softwareBackend = qputenv("QT_QUICK_BACKEND", "software");
    Notices notices;
    ProgramRun run{notices};
    UserInterface::Console &console = *run.resolver->uiConsole(&run.application);
    Orvenna::Core::MeterStore &store = *run.resolver->meterStore();
    QQuickWindow window;
};

TEST_F(SpectrumPath, EachAnalyserHasItsThirtyTwoBandsInCoreOrder)
{
    UserInterface::SpectrumAnalyzer *left = analyser(console.spectrumAnalyzerLeft());
    UserInterface::SpectrumAnalyzer *right = analyser(console.spectrumAnalyzerRight());
    ASSERT_TRUE(left);
    ASSERT_TRUE(right);
    ASSERT_EQ(left->rowCount(), bandCount);
    ASSERT_EQ(right->rowCount(), bandCount);
    QSignalSpy announced(left->itemAt(5), &UserInterface::IMeter::meterStateChanged);
    feedBand(store, 0, 5, 201);
    feedBand(store, 1, 5, 99);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(left->itemAt(5)->value(), 201);
    EXPECT_EQ(right->itemAt(5)->value(), 99);
    EXPECT_EQ(left->itemAt(4)->value(), 0);
}

TEST_F(SpectrumPath, FedBandLevelsReachTheSpectrogramAndItKeepsRepainting)
{
    ShownSpectrogram spectrogram(window.contentItem());
    spectrogram.setSize(QSizeF(240, 290));
    spectrogram.setLeftSpectrogram(analyser(console.spectrumAnalyzerLeft()));
    spectrogram.setRightSpectrogram(analyser(console.spectrumAnalyzerRight()));
    for (int band = 0; band < bandCount; ++band) {
        feedBand(store, 0, band, levelOf(band));
        feedBand(store, 1, band, 255);
    }
    // Two line pairs and the software renderer's painted image.
    ASSERT_EQ(spectrogram.paint()->childCount(), 5);
    // 240 wide: one pixel per meter step above 135 on each side of the centre at 120. Row r shows
    // band 31 - r, so the two lowest bands have no row.
    for (int row = 0; row < UserInterface::Spectrogram::rowCount; ++row) {
        const int band = bandCount - 1 - row;
        EXPECT_EQ(spectrogram.maskStart(3, row), 120.0f - float(qMax(0, levelOf(band) - 135))) << row;
        EXPECT_EQ(spectrogram.maskStart(1, row), 240.0f) << row;
    }

    feedBand(store, 0, bandCount - 1, 255);
    EXPECT_EQ(spectrogram.maskStart(3, 0), 0.0f);

    // Each frame asks for the next while an analyser is shown.
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(frames.wait());
    EXPECT_TRUE(frames.wait());
}

} // namespace

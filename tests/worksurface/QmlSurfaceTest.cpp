// Loads the plug-in through its qmldir into a real QQmlEngine; links nothing of the plug-in.
#include "tests/worksurface/LogCapture.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <memory>

namespace {

class QmlSurfaceTest : public testing::Test
{
protected:
    // The import path has to be in place before create() loads a document that imports the
    // plug-in.
    QmlSurfaceTest() { engine.addImportPath(QStringLiteral(PELMORA_QML_MODULES)); }

    // Puts the imports in front of body and hands the new object to the caller, who must let go of
    // it before the engine dies; locals in a test do. Without errors, a failed load counts as a
    // test failure; with errors, the caller gets the text and may expect a null result.
    std::unique_ptr<QObject> create(const QByteArray &body, QString *errors = nullptr)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Tervane.Worksurface 1.0\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (errors)
            *errors = component.errorString();
        else
            EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    // Untyped QML functions take and return QVariant, so both sides are named as that type. An
    // invalid argument means a call without parameters. An int 0 still makes a valid QVariant, so
    // start(0) does get its argument.
    static QVariant call(QObject *object, const char *function, QVariant argument = {})
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
        return result;
    }

    // Runs the event loop until the condition holds or a second has passed.
    template <typename Condition> static bool waitFor(Condition condition, int timeoutMs = 1000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Tests that expect nothing to happen negate this result, and then the full timeout has to
        // pass.
        return condition();
    }

    QQmlEngine engine;
};

// Puts the Surface singleton behind functions that C++ can call by name. surfaceChanges counts the
// change signals, so a test can tell a rebuild from none. A section that doesn't exist gives -1000
// or -1, which no test takes for a reading.
const QByteArray surfaceScript = R"(
QtObject {
    property int surfaceChanges: 0
    property Connections watch: Connections {
        target: Surface.connection
        function onSurfaceChanged() { surfaceChanges += 1 }
    }
    function start(mode) {
        Surface.settings.type = SurfaceSettings.Software
        Surface.settings.mode = mode
        Surface.connect()
    }
    function temperature(index) { return Surface.section(index) ? Surface.section(index).temperature : -1000 }
    function version(index) { return Surface.section(index) ? Surface.section(index).version : -1 }
    function sectionCount() { return Surface.sectionCount }
    function masterIndex() { return Surface.masterSectionIndex }
}
)";

} // namespace

TEST_F(QmlSurfaceTest, SoftwareSurfaceSectionsAnswerAndSurviveARebuild)
{
    auto root = create(surfaceScript);
    ASSERT_TRUE(root);
    // Mode 2 has three sections. Each answers 55 plus its index, so the reading also shows that
    // the answer came from the right section.
    call(root.get(), "start", 2);
    EXPECT_TRUE(waitFor([&] {
        return call(root.get(), "temperature", 0).toInt() == 55 &&
               call(root.get(), "temperature", 1).toInt() == 56 &&
               call(root.get(), "temperature", 2).toInt() == 57;
    }));
    EXPECT_EQ(call(root.get(), "version", 2).toInt(), 34);

    // The control changes the answer of its own section alone: section 1 goes from 56 to 30 while
    // section 2 keeps 57.
    auto control =
        create("SectionControl { connection: Surface.connection; sectionIndex: 1; temperature: 30 }");
    EXPECT_TRUE(waitFor([&] { return call(root.get(), "temperature", 1).toInt() == 30; }, 3000));
    EXPECT_EQ(call(root.get(), "temperature", 2).toInt(), 57);

    // A rebuild for Zorlo: the new sections still answer, through a new section control too.
    const int changesBefore = root->property("surfaceChanges").toInt();
    // Mode 1 has two sections, the second of them the master. The surface must report the change
    // once; the last check of the test makes sure no further rebuild came while the temperature
    // was awaited.
    call(root.get(), "start", 1);
    EXPECT_TRUE(waitFor([&] { return root->property("surfaceChanges").toInt() == changesBefore + 1; }));
    EXPECT_EQ(call(root.get(), "sectionCount").toInt(), 2);
    EXPECT_EQ(call(root.get(), "masterIndex").toInt(), 1);
    // Made after the rebuild, so it must attach to the new section 0, whose answer without it
    // would be 55.
    auto second =
        create("SectionControl { connection: Surface.connection; sectionIndex: 0; temperature: 41 }");
    EXPECT_TRUE(waitFor([&] { return call(root.get(), "temperature", 0).toInt() == 41; }, 3000));
    EXPECT_EQ(root->property("surfaceChanges").toInt(), changesBefore + 1);
}

// Types that QML can name but not build must fail with a text that holds their own name. The
// second half fixes the values a new object has before it is given a connection.
TEST_F(QmlSurfaceTest, UncreatableTypesRefuseWithTheirTextAndDefaultsHold)
{
    for (const char *name : {"FlashInfo", "FaderSettings", "RestMode", "FaderLockInfo", "SurfaceSettings",
                             "SurfaceConnection", "SectionInfoModel"}) {
        QString errors;
        // Passing errors keeps create() from counting the expected failure against the test.
        auto object = create(QByteArray(name) + " {}", &errors);
        EXPECT_FALSE(object);
        EXPECT_TRUE(errors.contains(QStringLiteral("Can't create %1 from qml").arg(name)))
            << errors.toStdString();
    }
    auto fader = create("FaderBinding {}");
    EXPECT_FLOAT_EQ(fader->property("value").toFloat(), -150.0f);
    auto meter = create("MeterBinding {}");
    EXPECT_EQ(meter->property("level").toInt(), 135);
    auto pot = create("PotControl {}");
    EXPECT_EQ(pot->property("color").value<QColor>(), QColor(Qt::white));
    auto section = create("SectionControl {}");
    EXPECT_EQ(section->property("temperature").toInt(), 20);
    // Holds this engine's two singletons for the comparison with another engine's below; position
    // 400 is 0 dB on the default curve.
    auto singletons =
        create("QtObject { property var surface: Surface; property var curve: ResponseCurve;"
               " property int build: Surface.buildNumber;"
               " property real zero: ResponseCurve.linearTodBConversion(400, ResponseCurve.Default) }");
    EXPECT_EQ(singletons->property("build").toInt(), 0);
    EXPECT_FLOAT_EQ(singletons->property("zero").toFloat(), 0.0f);

    // Singletons live per engine, so a second engine must get its own Surface and ResponseCurve
    // rather than share state with the first. It is declared before its component and object, so
    // it is destroyed after them.
    QQmlEngine other;
    other.addImportPath(QStringLiteral(PELMORA_QML_MODULES));
    QQmlComponent component(&other);
    component.setData("import QtQml 2.15\nimport Tervane.Worksurface 1.0\n"
                      "QtObject { property var surface: Surface; property var curve: ResponseCurve }",
                      QUrl());
    std::unique_ptr<QObject> second(component.create());
    ASSERT_TRUE(second);
    EXPECT_NE(second->property("surface").value<QObject *>(),
              singletons->property("surface").value<QObject *>());
    EXPECT_NE(second->property("curve").value<QObject *>(), singletons->property("curve").value<QObject *>());
}

// Mode 0 has no sections. Starting in it must leave the surface alone, before a first build as
// well as after one.
TEST_F(QmlSurfaceTest, WithoutSectionsNothingIsBuiltAndTheOldSurfaceStays)
{
    auto root = create(surfaceScript);
    ASSERT_TRUE(root);
    // The two properties are evaluated while the object is created, before any start: section 2 is
    // already there, while 3 and -1 give null. calm() checks that calibrating without a connection
    // doesn't set isCalibrating.
    auto checks = create(R"(QtObject {
        property bool outOfRange: Surface.section(3) === null && Surface.section(-1) === null
        property bool third: Surface.section(2) !== null
        function calm() { Surface.calibrate(); return !Surface.isCalibrating }
    })");
    EXPECT_TRUE(checks->property("outOfRange").toBool());
    EXPECT_TRUE(checks->property("third").toBool());
    EXPECT_TRUE(call(checks.get(), "calm").toBool());

    call(root.get(), "start", 0);
    // waitFor has to run out here: any change within 300 ms fails the test.
    EXPECT_FALSE(waitFor([&] { return root->property("surfaceChanges").toInt() > 0; }, 300));
    call(root.get(), "start", 1);
    ASSERT_TRUE(waitFor([&] { return root->property("surfaceChanges").toInt() == 1; }));
    // Going back to mode 0 gives no second change signal, though sectionCount already follows the
    // new mode and reads 0.
    call(root.get(), "start", 0);
    EXPECT_FALSE(waitFor([&] { return root->property("surfaceChanges").toInt() > 1; }, 300));
    EXPECT_EQ(call(root.get(), "sectionCount").toInt(), 0);
}

TEST_F(QmlSurfaceTest, NewSurfaceRestsItsFadersAsTheSettingsSay)
{
    auto root = create(surfaceScript);
    ASSERT_TRUE(root);
    auto fader = create("FaderControl { connection: Surface.connection; sectionIndex: 0; index: 4;"
                        " type: FaderBinding.Fader }");
    // Runs before start(), so the new surface is built with this mode. The value stays in the
    // engine's Surface; the object only carries the assignment.
    auto settings =
        create("QtObject { Component.onCompleted: Surface.faders.restMode = RestMode.KeepCurrent }");
    call(root.get(), "start", 1);
    // A temperature reading shows that section 0 is answering, so the fader is moved on a running
    // surface and not during its start.
    ASSERT_TRUE(waitFor([&] { return call(root.get(), "temperature", 0).toInt() == 55; }));
    fader->setProperty("value", 300);
    // ForceMinimum would drive the unbound fader to 0 within about 150 ms.
    EXPECT_FALSE(waitFor([&] { return fader->property("value").toInt() == 0; }, 500));
}

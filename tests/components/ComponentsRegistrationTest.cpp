// Loads the components plug-in through its qmldir into a real QQmlEngine; links nothing of the plug-in.
#include <QQmlComponent>
#include <QQmlEngine>

#include <gmock/gmock.h>

#include <memory>

namespace {

class ComponentsRegistrationTest : public testing::Test
{
protected:
    ComponentsRegistrationTest() { engine.addImportPath(QStringLiteral(PELMORA_QML_MODULES)); }

    // The value of an expression under an import version; invalid when it does not resolve.
    QVariant evaluate(const char *version, const QByteArray &expression)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Tervane.Components " + QByteArray(version) +
                              "\nQtObject { property var result: " + expression + " }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object ? object->property("result") : QVariant();
    }

    QString creationError(const char *version, const QByteArray &type)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Tervane.Components " + QByteArray(version) + "\n" +
                              type + " {}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_FALSE(object);
        return component.errorString();
    }

    QQmlEngine engine;
};

} // namespace

TEST_F(ComponentsRegistrationTest, ViewEnumsUnderOneAndTwo)
{
    for (const char *version : {"1.0", "2.0"}) {
        EXPECT_EQ(evaluate(version, "ViewMode.ChannelView").toInt(), 4) << version;
        EXPECT_EQ(evaluate(version, "ViewStatus.Cached").toInt(), 6) << version;
    }
    // Not registered: the binding fails and leaves the property undefined.
    EXPECT_FALSE(evaluate("1.0", "ControlDirection.ControlRight").isValid());
    EXPECT_EQ(evaluate("2.0", "ControlDirection.ControlRight").toInt(), 3);
}

TEST_F(ComponentsRegistrationTest, MeterEnumsUnderThreeOnly)
{
    EXPECT_EQ(evaluate("3.0", "Unit.Percent").toInt(), 5);
    EXPECT_EQ(evaluate("3.0", "MeterStyle.Share").toInt(), 2);
    EXPECT_EQ(evaluate("3.0", "MeterOrientation.InvertedHorizontal").toInt(), 3);
    EXPECT_FALSE(evaluate("2.0", "Unit.Percent").isValid());
    EXPECT_TRUE(creationError("3.0", "Unit").contains("Cannot create Unit in QML"));
    EXPECT_TRUE(creationError("3.0", "MeterStyle").contains("Cannot create MeterStyle in QML"));
    EXPECT_TRUE(creationError("3.0", "MeterOrientation").contains("Cannot create MeterOrientation in QML"));
}

namespace {

// Compiles a component holding one object of the type, without creating it: the type resolves and
// its file, read from the plug-in's resources, compiles with everything it imports.
QString compileError(QQmlEngine &engine, const char *version, const QByteArray &type)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Tervane.Components " + QByteArray(version) +
                          "\nQtObject { property Component held: Component { " + type + " {} } }",
                      QUrl());
    return component.isReady() ? QString() : component.errorString();
}

} // namespace

TEST_F(ComponentsRegistrationTest, ComponentFilesUnderTwo)
{
    for (const char *type :
         {"View", "Action", "Dialog", "ConfirmDialog", "InputDialog", "IPAddressDialog", "PortNumberDialog",
          "NewConnectionDialog", "ColorButton", "ColorButtonBackground", "CommonText", "IconTextButton",
          "InputLabel", "MenuHeader", "MenuItem", "SurfaceMasterMeter"})
        EXPECT_EQ(compileError(engine, "2.0", type).toStdString(), "") << type;
}

TEST_F(ComponentsRegistrationTest, OnlyViewAmongTheFilesUnderOne)
{
    EXPECT_EQ(compileError(engine, "1.0", "View").toStdString(), "");
    for (const char *type : {"Dialog", "ConfirmDialog", "CommonText"})
        EXPECT_TRUE(compileError(engine, "1.0", type).contains("is not a type")) << type;
}

import QtQuick 2.15
import QtQuick.Controls 1.4
import Qt.labs.settings 1.0

// The frame of the editor's root window.
ApplicationWindow {
    id: mainWindow

    title: "Tervane Pelmora Editor"
    visible: true
    width: settings.screenWidth + metrics.stripWidth
    height: settings.screenHeight
    color: colors.background

    Settings {
        property alias x: mainWindow.x
        property alias y: mainWindow.y
        property alias width: mainWindow.width
        property alias height: mainWindow.height
    }

    menuBar: MenuBar {
        Menu {
            title: qsTr("Session")

            MenuItem {
                text: qsTr("Quit")
                shortcut: "Ctrl+Q"
                onTriggered: Qt.quit()
            }
        }
    }
}

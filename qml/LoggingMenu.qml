import QtQuick 2.15
import Tervane.Components 2.0
import orvenna 1.0

// The card-slot library's log level.
View {
    id: root

    readonly property int _level: settings.wrexaLoggingLevel

    title: "Logging"
    titleColor: colors.matrixMenu
    backgroundColor: colors.channelLightBg

    Column {
        anchors { top: parent.top; topMargin: metrics.stripWidth / 4; horizontalCenter: parent.horizontalCenter }
        spacing: metrics.stripWidth / 4

        MenuHeader {
            text: "Logging and loggin options"
            subText: "This menu allows changing logging options and view logs at some point"
            iconSource: "img/mainmenu/log"
            iconScale: 0.7
        }

        Grid {
            columns: 3
            columnSpacing: metrics.stripWidth * 0.5

            MenuItem {
                objectName: "wrexaLogLevelItem"
                text: "Wrexa Log level" + (root._level === ConsoleSettingsBase.Debug ? " - Debug"
                                           : root._level === ConsoleSettingsBase.Info ? " - Info" : " - Warning")
                subText: "Change the log severity the Wrexa library uses for logging"
                icon: root._level === ConsoleSettingsBase.Debug ? "img/common/debug"
                      : root._level === ConsoleSettingsBase.Info ? "img/common/info" : "img/common/warning"
                iconColor: colors.prefsMenu
                onClicked: settings.toggleWrexaLoggingLevel()
            }
        }
    }
}

import QtQuick 2.5
import orvenna 1.0
import QtQuick.Dialogs 1.1
import Orvenna.Util 1.0
import Tervane.Components 2.0

// Lock, shut down or restart; the delays give the surface time to send its last messages.
View {
    id: quitMenu

    title: qsTr("Quit or Restart") + phrase.isTranslatable
    titleColor: colors.channelColor(Orvenna.StripTypeMaster)

    Timer {
        id: shutDownTimer

        objectName: "shutDownTimer"
        interval: metrics.mediumTime
        onTriggered: Qt.quit()
    }

    Timer {
        id: restartTimer

        objectName: "restartTimer"
        interval: metrics.mediumTime
        onTriggered: systemControl.restartSystem()
    }

    Timer {
        id: applicationRestartTimer

        objectName: "applicationRestartTimer"
        interval: metrics.mediumTime
        onTriggered: systemControl.resetSystem()
    }

    Component {
        id: shutDownConfirmation

        ConfirmDialog {
            title: qsTr("Confirm Shut Down") + phrase.isTranslatable
            text: qsTr("Are you sure you want to shut down this console? Audio will continue until power is removed.")
                  + phrase.isTranslatable
            okText: qsTr("Shut Down") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
            onOkClicked: shutDownTimer.start()
        }
    }

    Component {
        id: restartConfirmation

        ConfirmDialog {
            title: qsTr("Confirm Restart") + phrase.isTranslatable
            text: qsTr("Are you sure you want to restart this console? Audio may be interrupted.")
                  + phrase.isTranslatable
            okText: qsTr("Restart") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
            onOkClicked: restartTimer.start()
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: metrics.stripMargin * 3

        QuitMenuButton {
            objectName: "lockButton"
            title: qsTr("Lock Surface") + phrase.isTranslatable
            color: colors.systemMenu
            icon: "img/common/padlock-closed"
            iconScale: 0.4
            onClicked: window.lockConsole()
        }

        QuitMenuButton {
            objectName: "shutDownButton"
            title: qsTr("Shut Down") + phrase.isTranslatable
            color: colors.channelColor(Orvenna.StripTypeMaster)
            icon: "img/mainmenu/power"
            iconScale: 0.5
            onClicked: viewStack.openView(shutDownConfirmation, "Shutdown", {}, false)
        }

        QuitMenuButton {
            objectName: "restartButton"
            title: qsTr("Restart") + phrase.isTranslatable
            color: colors.channelColor(Orvenna.StripTypeGroup)
            icon: "img/mainmenu/restart"
            iconScale: 0.5
            onClicked: viewStack.openView(restartConfirmation, "Restart", {}, false)
        }

        QuitMenuButton {
            objectName: "applicationRestartButton"
            title: qsTr("Restart App & Engine") + phrase.isTranslatable
            color: colors.channelColor(Orvenna.StripTypeControlGroup)
            icon: "img/mainmenu/diagnostics"
            iconScale: 0.5
            visible: consoleStatus.inDeveloperMode
            onClicked: applicationRestartTimer.start()
        }
    }
}

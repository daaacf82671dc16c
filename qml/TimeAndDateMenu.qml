import QtQuick 2.15
import Tervane.Components 2.0

// Sets the console's clock.
View {
    id: root

    readonly property bool _available: consoleStatus.isConsole || consoleStatus.inDeveloperMode

    function _openTimeDialog() {
        const dialog = viewStack.openView("TextInputDialog.qml", "Time", {
            title: qsTr("Set Time") + phrase.isTranslatable,
            text: qsTr("Enter New Time") + phrase.isTranslatable,
            hintText: qsTr("In 24 hour format: HH:MM") + phrase.isTranslatable,
            largeInput: true,
            inputText: Qt.formatTime(new Date(), "hh:mm"),
            validator: timeValidator
        }, false)
        timeDialog.target = dialog
        if (dialog)
            dialog.selectAll()
    }

    function _openDateDialog() {
        dateDialog.target = viewStack.openView("TextInputDialog.qml", "Date", {
            title: qsTr("Set Date") + phrase.isTranslatable,
            text: qsTr("Enter New Date") + phrase.isTranslatable,
            hintText: qsTr("In ISO format: YYYY-MM-DD") + phrase.isTranslatable,
            inputText: Qt.formatDate(new Date(), "yyyy-MM-dd"),
            validator: dateValidator
        })
    }

    title: qsTr("Date And Time") + phrase.isTranslatable
    titleColor: colors.systemMenu

    RegExpValidator {
        id: timeValidator
        regExp: settings.timeRegExp
    }

    RegExpValidator {
        id: dateValidator
        regExp: settings.dateRegExp
    }

    Connections {
        id: timeDialog
        target: null
        function onOkClicked(inputText) {
            clock.time = inputText
        }
    }

    Connections {
        id: dateDialog
        target: null
        function onOkClicked(inputText) {
            clock.date = inputText
        }
    }

    Grid {
        anchors { top: parent.top; topMargin: metrics.stripWidth / 4; horizontalCenter: parent.horizontalCenter }
        columns: 2
        columnSpacing: metrics.stripMargin * 2
        rowSpacing: metrics.stripWidth / 4

        MenuItem {
            objectName: "setTimeItem"
            width: metrics.stripWidth * 3 - metrics.marginLarge * 2
            text: qsTr("Set Time") + phrase.isTranslatable
            icon: "img/common/clock"
            iconColor: colors.geqMenu
            enabled: root._available
            onClicked: root._openTimeDialog()
        }

        MenuItem {
            objectName: "setDateItem"
            width: metrics.stripWidth * 3 - metrics.marginLarge * 2
            text: qsTr("Set Date") + phrase.isTranslatable
            icon: "img/common/clock"
            iconColor: colors.geqMenu
            enabled: root._available
            onClicked: root._openDateDialog()
        }
    }
}

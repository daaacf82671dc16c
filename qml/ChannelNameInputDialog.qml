import QtQuick 2.15
import Tervane.Components 2.0

// Renames a channel; Tab, Shift+Tab and the arrows store an acceptable name and step to the next or
// previous channel.
Dialog {
    id: root

    property var channel: null
    property int maximumLength: 18
    property var validator: null
    property alias inputText: field.text
    property alias text: hint.text
    // A name of nothing but blanks is refused.
    readonly property bool validInput: field.acceptableInput && !field.blank
    property var _previous: null
    property var _next: null

    function _lookUpNeighbours() {
        _previous = channel ? uiModel.previousChannel() : null
        _next = channel ? uiModel.nextChannel() : null
    }

    // Stores the typed name when it is acceptable; false otherwise.
    function store() {
        if (!channel || !validInput)
            return false
        channel.name = field.text
        return true
    }

    function step(forward) {
        const target = forward ? _next : _previous
        if (!target || !store())
            return
        uiModel.selectChannel(target)
        field.selectAll()
    }

    function accept() {
        if (!store())
            return
        closeView()
    }

    onChannelChanged: {
        _lookUpNeighbours()
        if (channel)
            field.text = channel.name
        field.selectAll()
    }
    onVisibleChanged: {
        if (!visible)
            return
        _lookUpNeighbours()
        field.forceActiveFocus()
        field.selectAll()
    }

    Rectangle {
        id: frame

        anchors.centerIn: parent
        width: metrics.stripWidth * 5
        height: metrics.stripWidth * 3
        radius: metrics.stripMargin
        color: colors.channelLightBg

        MouseArea { anchors.fill: parent }

        CommonText {
            id: heading
            objectName: "heading"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: metrics.stripMargin * 3
            font.pixelSize: metrics.fontSizeLarge
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Rename channel '%1'").arg(root.channel ? root.channel.name : "") + phrase.isTranslatable
        }

        CommonText {
            id: hint
            objectName: "hint"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: heading.bottom
            anchors.topMargin: metrics.stripMargin
            font.pixelSize: metrics.fontSizeMedium
            color: colors.darkText
            textFormat: Text.PlainText
        }

        CommonText {
            id: tabHint
            objectName: "tabHint"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: hint.bottom
            font.pixelSize: metrics.fontSizeSmall
            color: colors.darkText
            text: qsTr("Press Tab key to select next channel") + phrase.isTranslatable
        }

        // The field sits between the texts and the buttons, clear of both.
        Item {
            id: inputArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabHint.bottom
            anchors.bottom: doneButton.top
        }

        ColorButton {
            objectName: "previousButton"
            anchors.left: parent.left
            anchors.verticalCenter: fieldFrame.verticalCenter
            anchors.leftMargin: metrics.stripMargin
            width: metrics.stripWidth / 2
            height: metrics.stripBlockHeightSmall
            iconSource: "img/common/nav-arrow"
            iconRotation: 270
            visible: root._previous !== null
            color: root._previous ? colors.channelColor(root._previous.type) : colors.lightGrey
            onClicked: root.step(false)
        }

        Rectangle {
            id: fieldFrame
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: metrics.stripWidth * 0.6
            anchors.rightMargin: metrics.stripWidth * 0.6
            anchors.verticalCenter: inputArea.verticalCenter
            height: metrics.stripBlockHeightSmall
            radius: metrics.stripMargin / 2
            color: colors.lightText

            InputLabel {
                id: field
                objectName: "inputField"
                anchors.fill: parent
                anchors.leftMargin: metrics.stripMargin
                anchors.rightMargin: metrics.stripMargin
                verticalAlignment: TextInput.AlignVCenter
                color: colors.background
                font.pixelSize: metrics.fontSizeLarge
                maximumLength: root.maximumLength
                validator: root.validator
                onAccepted: root.accept()
                Keys.onTabPressed: root.step(true)
                Keys.onBacktabPressed: root.step(false)
            }
        }

        ColorButton {
            objectName: "nextButton"
            anchors.right: parent.right
            anchors.verticalCenter: fieldFrame.verticalCenter
            anchors.rightMargin: metrics.stripMargin
            width: metrics.stripWidth / 2
            height: metrics.stripBlockHeightSmall
            iconSource: "img/common/nav-arrow"
            iconRotation: 90
            visible: root._next !== null
            color: root._next ? colors.channelColor(root._next.type) : colors.lightGrey
            onClicked: root.step(true)
        }

        ColorButton {
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("Cancel") + phrase.isTranslatable
            iconSource: "img/common/cross"
            color: colors.darkRed
            visible: root.allowCancelling
            enabled: visible
            onClicked: root.closeView()
        }

        ColorButton {
            id: doneButton
            objectName: "doneButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("Done") + phrase.isTranslatable
            iconSource: "img/common/checkmark"
            color: colors.darkGreen
            enabled: root.validInput
            opacity: enabled ? 1 : 0.5
            onClicked: root.accept()
        }
    }
}

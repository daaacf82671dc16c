import QtQuick 2.15
import Tervane.Components 2.0

// A framed dialog's text field on its light box.
FocusScope {
    id: box

    property alias text: field.text
    property alias maximumLength: field.maximumLength
    property alias validator: field.validator
    property alias horizontalAlignment: field.horizontalAlignment
    readonly property bool acceptableInput: field.acceptableInput

    signal accepted()

    function selectAll() {
        field.selectAll()
    }

    function select(start, end) {
        field.select(start, end)
    }

    height: metrics.stripBlockHeightSmall

    Rectangle {
        anchors.fill: parent
        radius: metrics.stripMargin / 2
        color: colors.lightText
    }

    InputLabel {
        id: field

        objectName: "input"
        anchors.fill: parent
        anchors.leftMargin: metrics.stripMargin
        anchors.rightMargin: metrics.stripMargin
        focus: true
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: metrics.fontSizeLarge
        color: colors.background
        onAccepted: box.accepted()
    }
}

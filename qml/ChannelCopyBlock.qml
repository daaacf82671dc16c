import QtQuick 2.15
import Tervane.Components 2.0

// One part of a channel to copy; a click selects or deselects its scope.
MouseArea {
    id: block

    property var scope: null
    property alias fontSize: label.font.pixelSize
    property string overrideText: ""
    // Shows the selection even while disabled.
    property bool effectiveDisabled: false
    readonly property bool _selected: scope !== null && scope.selected
    readonly property alias text: label.text

    width: metrics.stripWidth
    height: metrics.controlSizeExtraLarge
    opacity: enabled ? 1 : 0.5
    onClicked: {
        if (scope)
            scope.selected = !scope.selected
    }

    Rectangle {
        objectName: "blockBackground"
        anchors.fill: parent
        radius: metrics.stripMargin / 2
        color: {
            if (!block._selected)
                return colors.channelLightBg
            if (block.enabled)
                return colors.darkGreen
            return block.effectiveDisabled ? Qt.darker(colors.darkGreen, 1.5) : colors.channelLightBg
        }
    }

    CommonText {
        id: label

        anchors.fill: parent
        anchors.margins: metrics.marginMedium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: metrics.fontSizeExtraSmall
        font.pixelSize: metrics.fontSizeMedium
        text: block.overrideText !== "" ? block.overrideText : (block.scope ? block.scope.name : "")
    }
}

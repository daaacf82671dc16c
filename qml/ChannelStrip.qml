import QtQuick 2.15
import orvenna 1.0

// Base of the strips: the shades of the channel's strip type; clicks stay here, wheel events pass on.
Item {
    id: strip

    property var channel: null
    readonly property var selectedColors: colors.selectedColors(channel ? channel.type : Orvenna.StripTypeEmpty)
    readonly property var unselectedColors: [selectedColors[0], selectedColors[1], colors.channelLightBg,
                                             colors.channelDarkBg, colors.background]
    readonly property bool isSelected: visible && channel !== null && channel === uiModel.currentSelection
    readonly property var shades: isSelected ? selectedColors : unselectedColors

    signal selected()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onWheel: wheel.accepted = false
    }
}

import QtQuick 2.15
import orvenna 1.0

// The effect slots in two columns of four, filled top to bottom.
Grid {
    id: grid

    property bool editMode: false
    property bool tilesEnabled: true
    property var isDimmed: function(effect) { return false }
    property var coverText: function(effect, index) { return "" }

    signal slotClicked(var effect)
    signal slotPressAndHold(var effect)

    readonly property var effects: uiModel.session.effectModel

    rows: 4
    columns: 2
    flow: Grid.TopToBottom

    Repeater {
        objectName: "slotRepeater"
        model: grid.effects

        Item {
            id: cell

            readonly property var effect: modelData
            readonly property bool hasType: effect !== null && effect.type !== Effect.None

            width: grid.width / grid.columns
            height: grid.height / grid.rows

            Loader {
                id: tile
                anchors.fill: parent
                anchors.leftMargin: metrics.stripWidth / 2
                anchors.rightMargin: metrics.stripWidth / 2
                anchors.topMargin: metrics.marginLarge
                anchors.bottomMargin: metrics.marginLarge
                enabled: grid.tilesEnabled
                sourceComponent: cell.hasType ? fullTile : emptyTile

                Component {
                    id: fullTile
                    FXDelegate {
                        effect: cell.effect
                        editMode: grid.editMode
                        dimmed: grid.editMode || grid.isDimmed(cell.effect)
                        onClicked: grid.slotClicked(cell.effect)
                        onPressAndHold: grid.slotPressAndHold(cell.effect)
                    }
                }

                Component {
                    id: emptyTile
                    FXEmptyDelegate {
                        editMode: grid.editMode
                        opacity: grid.isDimmed(cell.effect) ? 0.3 : 1
                        onClicked: grid.slotClicked(cell.effect)
                        onPressAndHold: grid.slotPressAndHold(cell.effect)
                    }
                }
            }

            MouseArea {
                objectName: "pickArea"
                anchors.fill: tile
                enabled: !grid.tilesEnabled
                onClicked: grid.slotClicked(cell.effect)
            }

            Rectangle {
                objectName: "cover"
                anchors.fill: tile
                visible: coverLabel.text !== ""
                radius: metrics.stripMargin / 2
                color: colors.channelDarkBg
                opacity: 0.9

                Text {
                    id: coverLabel
                    anchors.centerIn: parent
                    text: grid.coverText(cell.effect, index)
                    color: colors.lightText
                    font.pixelSize: metrics.fontSizeLarge
                }
            }

            Column {
                anchors.left: tile.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: metrics.marginSmall

                Text {
                    objectName: "slotNumber"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: String(index + 1)
                    color: cell.hasType ? colors.lightText : colors.darkText
                    font.bold: cell.hasType
                    font.pixelSize: metrics.fontSizeLarge
                }
                Image {
                    objectName: "safeIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: cell.effect !== null && cell.effect.safeEnabled
                    width: metrics.stripWidth / 3
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: "img/common/padlock-closed"
                }
            }
        }
    }
}

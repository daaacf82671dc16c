import QtQuick 2.15
import Tervane.Components 2.0

// A page of round mode tiles; a click reports the tile's mode.
Rectangle {
    id: page

    property int mode: -1
    property color tileColor: colors.lightText
    // Each tile: {mode, name, icon, showRemaining, remaining}.
    property var tiles: []

    signal modeSelected(int mode)

    color: colors.background

    CommonText {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: row.top
        anchors.bottomMargin: metrics.marginExtraLarge * 2
        text: qsTr("Mode Selection") + phrase.isTranslatable
        font.pixelSize: metrics.fontSizeExtraLarge
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: metrics.stripWidth / 2

        Repeater {
            model: page.tiles

            DynamicsModeItem {
                required property var modelData
                required property int index

                objectName: "modeTile" + modelData.mode
                width: metrics.stripWidth * 1.5
                height: width
                color: page.tileColor
                hueOffset: 0.02 * index
                iconSource: modelData.icon
                name: modelData.name
                showRemaining: modelData.showRemaining === true
                remaining: modelData.remaining || 0
                selected: page.mode === modelData.mode
                onClicked: page.modeSelected(modelData.mode)
            }
        }
    }
}

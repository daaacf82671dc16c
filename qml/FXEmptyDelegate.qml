import QtQuick 2.15

// An effect slot without an effect.
MouseArea {
    id: tile

    property bool editMode: false

    Rectangle {
        anchors.fill: parent
        radius: metrics.stripMargin / 2
        color: tile.pressed ? colors.channelDarkBg : colors.channelLightBg
        border.color: colors.mediumGrey
        border.width: metrics.stripBlockSpacing
    }

    Column {
        anchors.centerIn: parent
        opacity: tile.editMode ? 1 : 0.3

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Empty") + phrase.isTranslatable
            color: colors.lightText
            font.pixelSize: metrics.fontSizeLarge
        }
        Text {
            objectName: "assignText"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.enabled
            text: qsTr("Tap to assign") + phrase.isTranslatable
            color: colors.darkText
            font.pixelSize: metrics.fontSizeSmall
        }
    }
}

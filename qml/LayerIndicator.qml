import QtQuick 2.15

// After each layer change: a fading badge with the layer number on every screen of banks.
Item {
    id: indicator

    property int currentLayerIndex: 0
    property int visibleBankCount: settings.numberOfScreens

    onCurrentLayerIndexChanged: {
        if (currentLayerIndex < 0)
            return
        fade.restart()
    }

    Row {
        id: badges
        opacity: 0

        Repeater {
            model: settings.numberOfScreens
            Item {
                width: settings.screenWidth
                height: indicator.height
                visible: index < indicator.visibleBankCount

                Rectangle {
                    anchors.centerIn: parent
                    width: metrics.stripWidth * 1.5
                    height: width
                    radius: metrics.marginLarge
                    color: colors.background

                    Column {
                        anchors.centerIn: parent
                        spacing: metrics.marginSmall

                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: metrics.controlSizeSmall
                            height: width
                            sourceSize.width: width
                            sourceSize.height: height
                            source: "img/indicators/layers"
                        }

                        Text {
                            objectName: "layerNumber"
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            font.pixelSize: metrics.fontSizeExtraLarge
                            color: colors.lightText
                            text: indicator.currentLayerIndex + 1
                        }
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: fade
        target: badges
        property: "opacity"
        from: 1
        to: 0
        duration: metrics.slowTime
    }
}

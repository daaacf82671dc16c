import QtQuick 2.15
import Orvenna.Components 1.0
import Tervane.Components 2.0
import orvenna 1.0

// The box that shows the headphone level for a while after each change.
Item {
    id: root

    property real dBValue: 0
    property real proportion: 0
    property alias timer: closeTimer

    onProportionChanged: closeTimer.restart()

    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    width: settings.screenWidth

    Timer {
        id: closeTimer
        interval: metrics.slowTime
    }

    UnitFormatter {
        id: formatter
        unit: Unit.Decibel
        value: root.dBValue
        thresholdValueToShowUnit: -80.0
    }

    Rectangle {
        id: box
        objectName: "box"
        anchors.centerIn: parent
        width: metrics.stripWidth * 2.5
        height: width
        radius: metrics.marginExtraLarge
        color: colors.background
        opacity: closeTimer.running ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: metrics.fastTime
            }
        }

        Image {
            anchors.centerIn: parent
            source: "img/common/rotary"
            sourceSize.width: arc.width / 2
            rotation: arc.angle * 180 / Math.PI
        }

        Image {
            anchors.centerIn: parent
            width: box.width / 4
            fillMode: Image.PreserveAspectFit
            source: "img/indicators/headphones-black"
        }

        CircularProgressBar {
            id: arc
            anchors.centerIn: parent
            width: box.width * 0.75
            height: width
            currentValue: root.proportion * 100
        }

        UnitLabel {
            objectName: "level"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: arc.radius
            valueTextSize: metrics.fontSizeExtraLarge
            unitTextSize: metrics.fontSizeLarge
            color: colors.lightText
            valueText: formatter.valueString
            unitText: formatter.unitString
            visible: root.dBValue < 11.0
        }

        CommonText {
            objectName: "eleven"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: arc.radius
            font.pixelSize: metrics.fontSizeExtraLarge
            text: qsTr("Eleven") + phrase.isTranslatable
            visible: root.dBValue === 11.0
        }
    }
}

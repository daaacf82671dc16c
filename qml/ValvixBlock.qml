import QtQuick 2.15
import Orvenna.Ranges 1.0
import Tervane.Components 2.0

// The Valvix tube of a channel: the tube icon, drive and bias.
StripBlock {
    id: block

    property var valvix: null
    readonly property bool _on: valvix !== null && valvix.enabled
    readonly property color _textColor: _on ? colors.lightText : colors.lightGrey

    Image {
        objectName: "tubeIcon"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width / 3
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        sourceSize.height: height
        source: "img/channelsetup/valvix"
        opacity: block._on ? 1.0 : 0.5
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: parent.width / 3
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: metrics.marginSmall
        spacing: metrics.marginExtraSmall

        CommonText {
            objectName: "driveText"
            font.pixelSize: metrics.fontSizeSmall
            color: block._textColor
            text: qsTr("Drive") + phrase.isTranslatable + " " + (block.valvix ? block.valvix.drive.toFixed(1) : "0.0")
        }
        ValueProportionIndicator {
            width: parent.width
            height: metrics.marginSmall
            minValue: TubeRange.MinDriveValue
            maxValue: TubeRange.MaxDriveValue
            value: block.valvix ? block.valvix.drive : 0
            fillColor: block._textColor
        }
        CommonText {
            objectName: "biasText"
            font.pixelSize: metrics.fontSizeSmall
            color: block._textColor
            text: qsTr("Bias") + phrase.isTranslatable + " " + (block.valvix ? block.valvix.bias.toFixed(0) : "0")
        }
        ValueProportionIndicator {
            width: parent.width
            height: metrics.marginSmall
            minValue: TubeRange.MinBiasValue
            maxValue: TubeRange.MaxBiasValue
            value: block.valvix ? block.valvix.bias : 0
            fillColor: block._textColor
        }
    }
}

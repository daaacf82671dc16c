import QtQuick 2.15
import Tervane.Components 2.0

// Balance and width of a stereo input, each as a number and a bar from -1 to 1.
StripBlock {
    id: block

    property var input: null
    readonly property real balance: input ? input.balance : 0
    readonly property real width_: input ? input.width : 0
    readonly property bool _changed: balance !== 0 || width_ !== 0
    readonly property color _textColor: _changed ? colors.lightText : colors.lightGrey

    Column {
        anchors.fill: parent
        anchors.margins: metrics.marginSmall
        spacing: metrics.marginExtraSmall

        Repeater {
            model: [{caption: qsTr("Balance") + phrase.isTranslatable, name: "balance"},
                    {caption: qsTr("Width") + phrase.isTranslatable, name: "width"}]
            delegate: Column {
                readonly property real value: modelData.name === "balance" ? block.balance : block.width_
                width: parent.width
                CommonText {
                    objectName: modelData.name + "Text"
                    width: parent.width
                    font.pixelSize: metrics.fontSizeSmall
                    color: block._textColor
                    text: modelData.caption + " " + (parent.value * 100).toFixed(1)
                }
                ValueProportionIndicator {
                    width: parent.width
                    height: metrics.marginSmall
                    minValue: -1
                    maxValue: 1
                    value: parent.value
                    fillColor: block._textColor
                }
            }
        }
    }
}

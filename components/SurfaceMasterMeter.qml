import QtQuick 2.15

// The software surface's master meter: two columns of 24 squares, index 0 at the bottom.
Item {
    id: meter

    property int leftValue: 0
    property int leftPeak: -1
    property int rightValue: 0
    property int rightPeak: -1

    function segmentColor(index) {
        if (index <= 2)
            return "blue"
        if (index <= 14)
            return "green"
        if (index <= 20)
            return "yellow"
        return "red"
    }

    implicitWidth: channels.implicitWidth
    implicitHeight: channels.implicitHeight

    Row {
        id: channels

        spacing: metrics.marginExtraLarge * 2

        Repeater {
            model: 2

            Column {
                id: channel

                readonly property int value: index === 0 ? meter.leftValue : meter.rightValue
                readonly property int peak: index === 0 ? meter.leftPeak : meter.rightPeak

                rotation: 180
                spacing: metrics.marginMedium

                Repeater {
                    model: 24

                    Rectangle {
                        width: 10
                        height: 10
                        color: index === channel.peak ? colors.lightText
                             : channel.value >= index ? meter.segmentColor(index)
                             : colors.background
                    }
                }
            }
        }
    }
}

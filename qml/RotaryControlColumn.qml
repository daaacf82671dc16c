import QtQuick 2.15

// Up to four rotary indicators stacked at the side of a view, each bound to its side rotary.
Item {
    id: root

    property alias rotaryIndicator1: loader1.sourceComponent
    property alias rotaryIndicator2: loader2.sourceComponent
    property alias rotaryIndicator3: loader3.sourceComponent
    property alias rotaryIndicator4: loader4.sourceComponent
    readonly property bool rotary1Touched: loader1.item ? loader1.item.touched : false
    readonly property bool rotary2Touched: loader2.item ? loader2.item.touched : false
    readonly property bool rotary3Touched: loader3.item ? loader3.item.touched : false
    readonly property bool rotary4Touched: loader4.item ? loader4.item.touched : false
    readonly property bool rotary1ControllingSecondary: loader1.item ? loader1.item.controllingSecondary : false
    readonly property bool rotary2ControllingSecondary: loader2.item ? loader2.item.controllingSecondary : false
    readonly property bool rotary3ControllingSecondary: loader3.item ? loader3.item.controllingSecondary : false
    readonly property bool rotary4ControllingSecondary: loader4.item ? loader4.item.controllingSecondary : false
    property int numberOfIndicators: 4
    property double indicatorHeight: height / numberOfIndicators
    default property alias columnData: column.data

    function resetControlsToPrimary() {
        for (const loader of [loader1, loader2, loader3, loader4]) {
            if (loader.item)
                loader.item.controllingSecondary = false
        }
    }

    width: metrics.stripWidth - metrics.marginExtraSmall

    Component {
        id: defaultIndicator
        RotaryIndicator {
            active: false
            secondaryEnabled: false
            color: "transparent"
            showPrimaryBackground: false
            showSecondaryBackground: false
        }
    }

    Rectangle {
        anchors.fill: parent
        color: colors.background
        opacity: 0.5
    }

    Column {
        id: column
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width

        RotaryIndicatorLoader {
            id: loader1
            rotaryNumber: 1
        }
        RotaryIndicatorLoader {
            id: loader2
            rotaryNumber: 2
        }
        RotaryIndicatorLoader {
            id: loader3
            rotaryNumber: 3
        }
        RotaryIndicatorLoader {
            id: loader4
            rotaryNumber: 4
        }
    }

    component RotaryIndicatorLoader: Loader {
        property int rotaryNumber
        objectName: "indicatorLoader" + rotaryNumber
        width: root.width
        height: root.indicatorHeight
        visible: root.numberOfIndicators > rotaryNumber - 1
        sourceComponent: defaultIndicator
        onLoaded: item.rotaryIndex = rotaryNumber
    }
}

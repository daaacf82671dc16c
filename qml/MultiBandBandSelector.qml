import QtQuick 2.15
import QtGraphicalEffects 1.0

// One button per band, band 1 at the bottom, and below them the all-bands button.
Column {
    id: selector

    property var bandColors: [colors.multiband1, colors.multiband2, colors.multiband3]
    property int band: 0
    property bool allBandsMode: false
    property var bandsModel: []

    readonly property var _icons: ["img/eq/lowpass", "img/eq/bandpass", "img/eq/highpass"]

    // After a press chose a band or all bands.
    signal selectionMade()

    spacing: metrics.marginExtraLarge

    ListView {
        width: parent.width
        height: 3 * metrics.controlSizeLarge + 3 * metrics.marginExtraLarge
        interactive: false
        verticalLayoutDirection: ListView.BottomToTop
        spacing: metrics.marginLarge
        model: selector.bandsModel

        delegate: BandButton {
            required property int index

            objectName: "bandButton" + index
            iconSource: selector._icons[index] || ""
            bandColor: selector.bandColors[index] || colors.lightGrey
            checked: selector.band === index && !selector.allBandsMode
            onClicked: {
                selector.allBandsMode = false
                selector.band = index
                selector.selectionMade()
            }
        }
    }

    BandButton {
        objectName: "allBandsButton"
        iconSource: "img/dynamics/multiband"
        bandColor: colors.lightText
        checked: selector.allBandsMode
        onClicked: {
            selector.allBandsMode = true
            selector.selectionMade()
        }
    }

    component BandButton: Rectangle {
        id: button

        property url iconSource
        property color bandColor
        property bool checked: false

        signal clicked()

        x: parent ? (parent.width - width) / 2 : 0
        width: metrics.controlSizeLarge
        height: width
        radius: metrics.radiusSmall
        border.width: 2
        border.color: bandColor
        color: checked ? bandColor : "transparent"

        Image {
            id: icon
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: button.iconSource
            visible: !button.checked
        }
        ColorOverlay {
            anchors.fill: icon
            source: icon
            color: colors.background
            visible: button.checked
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }
}

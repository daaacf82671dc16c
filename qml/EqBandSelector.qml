import QtQuick 2.15
import orvenna 1.0

// The band buttons of the equaliser view, highest band on top, with the pass-band button below.
Item {
    id: root

    property color passBandColor: colors.multibandAll
    property int band: 0
    property bool passBandModeActive: false
    property var bandsModel: null
    readonly property int _bandCount: bandsModel ? bandsModel.count() : 0
    property real buttonSize: Math.min(metrics.controlSizeLarge, (height - 40) / (_bandCount + 1))
    property bool showDynEqControls: false
    property bool dynEqControlsActive: false

    signal bandSelected(int band)
    // After a press chose a band or the pass band.
    signal selectionMade()

    function _iconFor(shape) {
        if (shape === EqualiserBand.HighShelf)
            return "img/eq/highpass"
        if (shape === EqualiserBand.LowShelf)
            return "img/eq/lowpass"
        return "img/eq/bandpass"
    }

    onBandChanged: passBandModeActive = false

    Column {
        id: bandColumn
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -(passBandButton.height + 2 * metrics.marginExtraLarge) / 2
        spacing: metrics.marginExtraLarge

        Repeater {
            model: root._bandCount

            Row {
                id: bandRow

                required property int index
                readonly property int bandIndex: root._bandCount - 1 - index
                readonly property var bandObject: root.bandsModel ? root.bandsModel.at(bandIndex) : null
                readonly property color bandColor: colors.eqBand(bandIndex)

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: metrics.marginSmall

                PressButton {
                    objectName: "bandButton" + bandRow.bandIndex
                    width: root.buttonSize
                    height: root.buttonSize
                    radius: width / 2
                    checked: root.band === bandRow.bandIndex && !root.passBandModeActive
                    border.width: 2
                    border.color: bandRow.bandColor
                    color: checked ? bandRow.bandColor : "transparent"
                    onClicked: {
                        root.passBandModeActive = false
                        root.bandSelected(bandRow.bandIndex)
                        root.selectionMade()
                    }

                    Image {
                        anchors.centerIn: parent
                        width: parent.width * 0.6
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: bandRow.bandObject ? root._iconFor(bandRow.bandObject.shape) : ""
                    }
                }

                PressButton {
                    objectName: "dynamicsButton" + bandRow.bandIndex
                    readonly property bool bandDynamicsOn: bandRow.bandObject ? bandRow.bandObject.dynamicsEnabled
                                                                              : false
                    visible: root.showDynEqControls
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.dynEqControlsActive ? root.buttonSize : 0.6 * root.buttonSize
                    height: width
                    radius: width / 2
                    color: bandDynamicsOn ? bandRow.bandColor : colors.mediumGrey
                    onClicked: {
                        if (root.dynEqControlsActive && bandRow.bandObject)
                            bandRow.bandObject.dynamicsEnabled = !bandRow.bandObject.dynamicsEnabled
                    }

                    Image {
                        anchors.centerIn: parent
                        width: parent.width * 0.6
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "img/dynamics/multiband"
                    }
                }
            }
        }
    }

    PressButton {
        id: passBandButton
        objectName: "passBandButton"
        anchors.top: bandColumn.bottom
        anchors.topMargin: 2 * metrics.marginExtraLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.buttonSize
        height: root.buttonSize
        radius: width / 2
        checked: root.passBandModeActive
        border.width: 2
        border.color: root.passBandColor
        color: checked ? root.passBandColor : "transparent"
        onClicked: {
            root.passBandModeActive = true
            root.selectionMade()
        }

        Image {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: "img/eq/highlowpass"
        }
    }
}

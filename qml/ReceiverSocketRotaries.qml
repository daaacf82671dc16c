import QtQuick 2.15
import orvenna 1.0

// The rotary beside the socket grid in receiver selection: the trim of an insert send or a direct out.
RotaryControlColumn {
    id: rotaries

    property var insertObject: null
    property var directOutObject: null
    property bool routingViewActive: false
    property bool routingSupportsTrim: false

    rotaryIndicator1: insertObject ? sendTrim : directOutObject ? directOutTrim : null

    Component {
        id: sendTrim
        RotaryIndicator {
            objectName: "sendTrimRotary"
            color: colors.inputChannel
            active: rotaries.routingSupportsTrim && rotaries.routingViewActive
            primaryUnit: Unit.Decibel
            primaryValue: rotaries.insertObject ? rotaries.insertObject.sendTrim : 0
            primaryText: qsTr("Send Trim") + phrase.isTranslatable
            onPrimaryControlChanged: {
                if (rotaries.routingSupportsTrim && rotaries.insertObject)
                    rotaries.insertObject.sendTrim += valueChange / 5
            }
        }
    }

    Component {
        id: directOutTrim
        RotaryIndicator {
            objectName: "directOutTrimRotary"
            color: colors.inputChannel
            active: rotaries.routingViewActive
            primaryUnit: Unit.Decibel
            primaryValue: rotaries.directOutObject ? rotaries.directOutObject.trim : 0
            primaryText: qsTr("Direct Out Trim") + phrase.isTranslatable
            onPrimaryControlChanged: {
                if (rotaries.directOutObject)
                    rotaries.directOutObject.trim += valueChange / 5
            }
        }
    }
}

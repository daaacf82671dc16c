import QtQuick 2.15
import Tervane.Components 2.0

// The connected device or its I/O configuration changed: offers to conform the session to the hardware.
IOWarningBox {
    property string deviceName: ""
    property bool allowConform: false

    signal conformClicked()

    header: qsTr("Changed") + phrase.isTranslatable
    title: qsTr("Connected device or the IO configuration of %1 has changed").arg(deviceName) + phrase.isTranslatable
    infoText: allowConform ? qsTr("If you wish to use this device in its current IO configuration, you can conform the session to hardware:") + phrase.isTranslatable
                           : ""
    buttonVisible: allowConform
    buttonText: qsTr("Conform") + phrase.isTranslatable
    buttonIcon: "img/mainmenu/restart"
    buttonColor: colors.darkGreen
    onButtonClicked: conformClicked()
}

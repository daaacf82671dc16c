import QtQuick 2.15
import Tervane.Components 2.0

// The selected port lost its device: offers to remove the device and its routes from the session.
IOWarningBox {
    property string portName: ""
    property string deviceName: ""
    readonly property bool _named: portName !== "" && deviceName !== ""

    signal removeClicked()

    header: qsTr("Disconnected") + phrase.isTranslatable
    title: (_named ? qsTr("%1 is no longer connected to %2").arg(deviceName).arg(portName)
                   : qsTr("No device connected")) + phrase.isTranslatable
    infoText: _named ? qsTr("Reconnect this device to continue using it. Alternatively you can remove it and any routes associated with it from this session:") + phrase.isTranslatable
                     : ""
    buttonVisible: _named
    buttonText: qsTr("Remove") + phrase.isTranslatable
    buttonIcon: "img/common/clear"
    buttonColor: colors.red
    onButtonClicked: removeClicked()
}

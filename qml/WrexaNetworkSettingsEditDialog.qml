import QtQuick 2.15
import Tervane.Components 2.0

// Enters a KLANG card's static IPv4 address, subnet mask and gateway, one octet a field.
Dialog {
    id: dialog

    property string ipAddress
    property string subnetMask
    property string gateway
    readonly property bool ipValid: addressRow.valid
    readonly property bool subnetValid: maskRow.valid
    readonly property bool gatewayValid: gatewayRow.valid
    readonly property bool allInputsValid: ipValid && subnetValid && gatewayValid
    property alias validator: addressValidator

    signal okClicked(string address, string subnet, string gateway)

    title: qsTr("KLANG Network") + phrase.isTranslatable

    onVisibleChanged: {
        if (visible)
            addressRow.takeFocus()
    }

    RegExpValidator {
        id: addressValidator
        regExp: settings.ipAddressRegExp
    }

    // One address as four octet fields; "." and Enter move to the next field, after the last to next.
    component AddressRow: Column {
        id: row

        property alias label: labelText.text
        property string value
        // The address's own first and last octets exclude 0.
        property bool hostAddress: false
        property Item next: null
        // Decimal octets: a leading zero would read as octal in the address parser ("010" is 8).
        readonly property string joined: [field0.text, field1.text, field2.text, field3.text].map(function(text) {
            return text === "" ? "" : String(parseInt(text, 10))
        }).join(".")
        readonly property bool valid: field0.acceptableInput && field1.acceptableInput
                                      && field2.acceptableInput && field3.acceptableInput

        function takeFocus() {
            field0.forceActiveFocus()
        }

        width: parent.width
        spacing: metrics.marginSmall

        Component.onCompleted: {
            var octetTexts = value.split(".")
            var fields = [field0, field1, field2, field3]
            for (var i = 0; i < fields.length; ++i)
                fields[i].text = i < octetTexts.length ? octetTexts[i] : ""
        }

        CommonText {
            id: labelText
            font.pixelSize: metrics.fontSizeMedium
            color: colors.darkText
        }

        Rectangle {
            width: parent.width
            height: metrics.stripBlockHeightSmall
            radius: metrics.stripMargin / 2
            color: colors.lightText

            Row {
                anchors.centerIn: parent

                OctetField { id: field0; objectName: "octet0"; lowest: row.hostAddress ? 1 : 0; next: field1 }
                Dot {}
                OctetField { id: field1; objectName: "octet1"; next: field2 }
                Dot {}
                OctetField { id: field2; objectName: "octet2"; next: field3 }
                Dot {}
                OctetField { id: field3; objectName: "octet3"; lowest: row.hostAddress ? 1 : 0; next: row.next }
            }
        }
    }

    component Dot: CommonText {
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: metrics.fontSizeLarge
        color: colors.background
        text: "."
    }

    component OctetField: InputLabel {
        id: octet

        property int lowest: 0
        // An AddressRow or another field.
        property Item next: null

        function moveOn() {
            if (octet.next)
                octet.next.takeFocus()
        }

        function takeFocus() {
            forceActiveFocus()
        }

        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(metrics.controlSizeSmall, contentWidth)
        height: metrics.stripBlockHeightSmall
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: metrics.fontSizeLarge
        color: colors.background
        maximumLength: 3
        closeVKBOnReturn: false
        validator: IntValidator { bottom: octet.lowest; top: 255 }
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
        }
        Keys.onPressed: {
            if (event.key === Qt.Key_Period || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                moveOn()
            }
        }
    }

    Rectangle {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: metrics.marginExtraLarge
        width: metrics.stripWidth * 6
        height: metrics.stripWidth * 3.5
        radius: metrics.stripMargin
        color: colors.channelLightBg

        MouseArea {
            anchors.fill: parent
        }

        Column {
            x: metrics.stripWidth + metrics.marginLarge * 2
            y: metrics.marginLarge * 2
            width: metrics.stripWidth * 3.5
            spacing: metrics.marginMedium

            CommonText {
                width: parent.width
                font.pixelSize: metrics.fontSizeLarge
                text: qsTr("KLANG network settings") + phrase.isTranslatable
            }

            AddressRow {
                id: addressRow
                objectName: "addressRow"
                label: qsTr("IPv4 address:") + phrase.isTranslatable
                value: dialog.ipAddress
                hostAddress: true
                next: maskRow
            }

            AddressRow {
                id: maskRow
                objectName: "maskRow"
                label: qsTr("Subnet mask:") + phrase.isTranslatable
                value: dialog.subnetMask
                next: gatewayRow
            }

            AddressRow {
                id: gatewayRow
                objectName: "gatewayRow"
                label: qsTr("Gateway:") + phrase.isTranslatable
                value: dialog.gateway
                next: gatewayRow
            }
        }

        ColorButton {
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: width
            visible: dialog.allowCancelling
            text: qsTr("Cancel") + phrase.isTranslatable
            iconSource: "img/common/cross"
            color: colors.darkRed
            onClicked: dialog.closeView()
        }

        ColorButton {
            objectName: "updateButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: width
            enabled: dialog.allInputsValid
            opacity: enabled ? 1 : 0.5
            text: qsTr("Update") + phrase.isTranslatable
            iconSource: "img/common/checkmark"
            color: colors.darkGreen
            onClicked: {
                const address = addressRow.joined
                const subnet = maskRow.joined
                const gatewayText = gatewayRow.joined
                dialog.closeView()
                dialog.okClicked(address, subnet, gatewayText)
            }
        }
    }
}

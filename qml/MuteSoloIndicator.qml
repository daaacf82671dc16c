import QtQuick 2.15

// A bar: green while soloed, else red while muted.
Rectangle {
    property bool muteEnabled: false
    property bool soloEnabled: false

    height: 4
    visible: muteEnabled || soloEnabled
    color: soloEnabled ? colors.green : colors.red
}

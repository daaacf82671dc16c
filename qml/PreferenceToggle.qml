import QtQuick 2.15
import Tervane.Components 2.0

// A menu tile that shows whether a setting is on; with a target it inverts that setting on a click.
MenuItem {
    property bool checked: target ? target[preference] === true : false
    property var target: null
    property string preference: ""

    width: metrics.stripWidth * 4 - 2 * metrics.marginLarge
    icon: checked ? "img/common/checkmark" : "img/common/cross"
    iconColor: checked ? colors.prefsMenu : colors.lightGrey
    onClicked: {
        if (target)
            target[preference] = !target[preference]
    }
}

import QtQuick 2.15
import orvenna 1.0

// Whether all or any of a channel's recall safes are set, and setting them all by channel type.
Item {
    id: util

    property var safeObject: null
    property var socketProperties: null
    property var inputReceiverObject: null
    property var outputObject: null
    property int channelType: Orvenna.StripTypeAll
    property bool isStereo: false

    readonly property bool _all: channelType === Orvenna.StripTypeAll
    readonly property bool _input: channelType === Orvenna.StripTypeInput
    readonly property bool _inputOrAll: _input || _all
    readonly property bool _routed: inputReceiverObject !== null && inputReceiverObject.isRouted
    readonly property bool _socketSafe: socketProperties !== null && socketProperties.enabled
    readonly property var _inputProcessing: ["channelNameSafeEnabled", "filtersSafeEnabled", "trimSafeEnabled",
        "delaySafeEnabled", "valvixSafeEnabled"]
    readonly property var _inserts: ["preInsertSafeEnabled", "postInsertSafeEnabled"]
    readonly property var _channelProcessing: ["equaliserSafeEnabled", "multiDynamicsSafeEnabled",
        "keyedDynamicsSafeEnabled"]
    readonly property var _outputs: ["faderSafeEnabled", "muteSafeEnabled", "directOutsSafeEnabled"]
    readonly property var _fourGroups: _inputProcessing.concat(_inserts, _channelProcessing, _outputs)
    readonly property var _everySafe: _fourGroups.concat(["inputRouteSafeEnabled", "busModeSafeEnabled",
        "controlGroupMembersSafeEnabled", "channelStereoSafeEnabled", "balanceAndWidthSafeEnabled",
        "auxSendsSafeEnabled", "groupAssignsSafeEnabled", "panSafeEnabled"])

    readonly property bool allSafesEnabled: {
        const safes = safeObject
        if (!safes)
            return false
        if (channelType === Orvenna.StripTypeControlGroup)
            return safes.controlGroupMembersSafeEnabled && safes.channelNameSafeEnabled && safes.faderSafeEnabled
                    && safes.muteSafeEnabled
        for (let i = 0; i < _fourGroups.length; ++i) {
            if (!safes[_fourGroups[i]])
                return false
        }
        const type = channelType
        if (type !== Orvenna.StripTypeMatrix && !safes.channelStereoSafeEnabled)
            return false
        if ((type === Orvenna.StripTypeAux || type === Orvenna.StripTypeGroup || _all) && !safes.busModeSafeEnabled)
            return false
        if ((type === Orvenna.StripTypeGroup || _inputOrAll) && !safes.groupAssignsSafeEnabled)
            return false
        if (_inputOrAll) {
            if (!safes.auxSendsSafeEnabled || !safes.panSafeEnabled || !safes.balanceAndWidthSafeEnabled
                    || !safes.inputRouteSafeEnabled)
                return false
            if (_routed && !_socketSafe)
                return false
        }
        return !_all || safes.controlGroupMembersSafeEnabled
    }

    readonly property bool oneOrMoreSafesEnabled: {
        const safes = safeObject
        if (!safes)
            return false
        for (let i = 0; i < _everySafe.length; ++i) {
            if (safes[_everySafe[i]])
                return true
        }
        return _socketSafe
    }

    function _set(names, enable) {
        for (let i = 0; i < names.length; ++i)
            safeObject[names[i]] = enable
    }

    function enableAllSafes(enable) {
        if (!safeObject)
            return
        switch (channelType) {
        case Orvenna.StripTypeInput:
            _set(_fourGroups.concat(["channelStereoSafeEnabled", "inputRouteSafeEnabled", "balanceAndWidthSafeEnabled",
                                     "auxSendsSafeEnabled", "panSafeEnabled", "groupAssignsSafeEnabled"]), enable)
            if (_routed && socketProperties)
                socketProperties.enabled = enable
            return
        case Orvenna.StripTypeAux:
            _set(_fourGroups.concat(["channelStereoSafeEnabled", "busModeSafeEnabled"]), enable)
            return
        case Orvenna.StripTypeGroup:
            _set(_fourGroups.concat(["channelStereoSafeEnabled", "busModeSafeEnabled", "groupAssignsSafeEnabled"]),
                 enable)
            return
        case Orvenna.StripTypeMaster:
            _set(_fourGroups.concat(["channelStereoSafeEnabled"]), enable)
            return
        case Orvenna.StripTypeMatrix:
            _set(_fourGroups, enable)
            return
        case Orvenna.StripTypeControlGroup:
            _set(["controlGroupMembersSafeEnabled", "channelNameSafeEnabled", "faderSafeEnabled", "muteSafeEnabled"],
                 enable)
            return
        case Orvenna.StripTypeAll:
            _set(_fourGroups.concat(["channelStereoSafeEnabled", "busModeSafeEnabled", "groupAssignsSafeEnabled",
                                     "inputRouteSafeEnabled", "controlGroupMembersSafeEnabled", "auxSendsSafeEnabled",
                                     "panSafeEnabled", "balanceAndWidthSafeEnabled"]), enable)
            if (socketProperties)
                socketProperties.enabled = enable
            return
        }
    }
}

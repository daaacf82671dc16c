import QtQuick 2.15
import orvenna 1.0

// Which parts a channel of each strip type has.
Item {
    function _typeOf(channel) {
        return channel ? channel.type : Orvenna.StripTypeEmpty
    }

    function _isOneOf(channel, types) {
        return types.indexOf(_typeOf(channel)) !== -1
    }

    function hasEqualiser(channel) {
        return _isOneOf(channel, [Orvenna.StripTypeInput, Orvenna.StripTypeAux, Orvenna.StripTypeGroup,
                                  Orvenna.StripTypeMaster, Orvenna.StripTypeSolo, Orvenna.StripTypeMatrix])
    }

    function hasDynamics(channel) {
        return _isOneOf(channel, [Orvenna.StripTypeInput, Orvenna.StripTypeAux, Orvenna.StripTypeGroup,
                                  Orvenna.StripTypeMaster, Orvenna.StripTypeMatrix])
    }

    function hasInputProcessing(channel) {
        return hasEqualiser(channel)
    }

    function hasValvix(channel) {
        return hasDynamics(channel)
    }

    function hasInserts(channel) {
        return hasDynamics(channel)
    }

    function hasAuxSends(channel) {
        return _typeOf(channel) === Orvenna.StripTypeInput
    }

    function hasGroupSends(channel) {
        return _isOneOf(channel, [Orvenna.StripTypeInput, Orvenna.StripTypeGroup])
    }

    function isBusChannel(channel) {
        return _isOneOf(channel, [Orvenna.StripTypeAux, Orvenna.StripTypeGroup])
    }

    function hasPan(channel) {
        return _typeOf(channel) === Orvenna.StripTypeInput
    }
}

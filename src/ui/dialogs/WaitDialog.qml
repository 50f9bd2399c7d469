// A wait that the user cannot end.
MessageDialog {
    busy: true
}

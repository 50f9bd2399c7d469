import Torvale.Login

// What shows for the moment that the start-up takes.
WelcomePage {
    required property SH_Start handler
}

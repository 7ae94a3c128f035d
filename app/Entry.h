// The library's entry, called once at start by the platform glue: it creates the one application
// object. The glue owns it and keeps it for the life of the process (deleting it runs the
// services' tear-down).
#pragma once

class GameApplication;

extern "C" {
// Creates the application object.
GameApplication* gameclient_app_init();
}

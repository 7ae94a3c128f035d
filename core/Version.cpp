// The system library; its parts land folder by folder.
namespace gameclient_detail { int libraryVersion() { return 1; } }

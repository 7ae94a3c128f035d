namespace gcsupport { int placeholder() { return 0; } }

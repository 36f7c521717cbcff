// Keeps the library non-empty while its tree has no sources.

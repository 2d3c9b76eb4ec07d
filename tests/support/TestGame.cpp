// Replaced by the shared fixtures as they arrive.

// The platform's key store for secrets (the remembered password): a secret never reaches the disk
// as clear text.
//
// Each secret is sealed with XChaCha20-Poly1305 (libsodium) under a per-installation random key,
// with a fresh random nonce per write and the secret's name as associated data (so a sealed value
// copied under another name does not open). The key lives in <writable path>/ProtectedStore.key
// (32 raw bytes, mode 0600), made on the first setSecret when absent.
//
// The sealed values are kept in UserDefault under "ProtectedStore." + name, as Base64 of
// nonce + ciphertext, so they are saved with UserDefault::flush() like every other setting.
//
// getSecret fails, with a log line that never holds the secret, when the sealed value does not
// open (tampered, or sealed under another key) or the key file is missing or broken.
//
// Main thread only.
#pragma once

#include <string>

namespace engine {

class ProtectedStore {
public:
    static ProtectedStore* getInstance();
    static void destroyInstance();

    // Seals the value and stores it under the name (in memory until UserDefault::flush()).
    // Returns false when no key could be made or stored.
    bool setSecret(const std::string& name, const std::string& value);
    // True and the clear value when a secret of this name is stored and opens; false otherwise
    // (`out` is then emptied).
    bool getSecret(const std::string& name, std::string& out);
    bool hasSecret(const std::string& name) const;
    void deleteSecret(const std::string& name);

    static std::string keyFilePath();
    static std::string storeKey(const std::string& name) { return "ProtectedStore." + name; }

private:
    ProtectedStore();
    ~ProtectedStore();
    enum class KeyState { Loaded, Absent, Broken };
    KeyState loadKey();  // reads the key file once; the key is then kept for the instance's life
    bool makeKey();

    unsigned char key_[32];  // crypto_aead_xchacha20poly1305_ietf_KEYBYTES
    bool haveKey_ = false;
};

}  // namespace engine

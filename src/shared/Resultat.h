#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

// Erreur rendue par un analyseur, une base, un fichier ou le FTP : un message en français
// pour l'utilisateur et un détail pour le journal.
struct Erreur
{
    QString message;
    QString detail;
};

// Valeur ou erreur, à la manière de std::expected : aucune exception ne traverse la boucle
// d'événements, et aucun échec n'est rendu comme un succès. Un résultat jeté sans être lu ne se
// compile pas (nodiscard vaut pour toute fonction qui en rend un).
template <class T> class [[nodiscard]] Resultat
{
public:
    Resultat(T valeur) : contenu_(std::move(valeur)) {}
    Resultat(Erreur erreur) : contenu_(std::move(erreur)) {}

    bool ok() const { return std::holds_alternative<T>(contenu_); }
    explicit operator bool() const { return ok(); }

    const T& valeur() const& { return std::get<T>(contenu_); }
    T& valeur() & { return std::get<T>(contenu_); }
    T&& valeur() && { return std::get<T>(std::move(contenu_)); }
    const T& operator*() const& { return valeur(); }
    const T* operator->() const { return &valeur(); }

    const Erreur& erreur() const { return std::get<Erreur>(contenu_); }

private:
    std::variant<T, Erreur> contenu_;
};

// Résultat d'une opération qui ne rend rien d'autre que sa réussite.
template <> class [[nodiscard]] Resultat<void>
{
public:
    Resultat() = default;
    Resultat(Erreur erreur) : erreur_(std::move(erreur)) {}

    bool ok() const { return !erreur_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Erreur& erreur() const { return *erreur_; }

private:
    std::optional<Erreur> erreur_;
};

inline Erreur faitErreur(QString message, QString detail = {})
{
    return Erreur{std::move(message), std::move(detail)};
}

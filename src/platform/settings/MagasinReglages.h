#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace plateforme
{

// Magasin des réglages de l'utilisateur : des textes rangés par application, section et clé.
// Un fichier par application dans le dossier donné, écrit d'un coup (jamais à moitié).
// Les noms de section se comparent sans égard à la casse, les clés exactement.
class MagasinReglages
{
public:
    using Paire = QPair<QString, QString>;

    explicit MagasinReglages(QString dossier);

    // Le dossier de l'utilisateur où le programme range ses réglages.
    static QString dossierUtilisateur();

    void ecris(const QString& application, const QString& section, const QString& cle, const QString& valeur);
    // Plusieurs clés d'une section en une seule écriture du fichier.
    void ecris(const QString& application, const QString& section, const QList<Paire>& paires);
    // Ôte une clé d'une section (toutes ses occurrences) ; rien quand elle n'y est pas.
    void efface(const QString& application, const QString& section, const QString& cle);
    // Toutes les paires d'une section, dans l'ordre où elles ont été écrites la première fois ;
    // rien quand la section manque.
    QList<Paire> litSection(const QString& application, const QString& section) const;
    // Une valeur, ou le défaut quand la clé manque.
    QString lis(const QString& application, const QString& section, const QString& cle,
                const QString& defaut = {}) const;

    QString fichier(const QString& application) const;

private:
    struct Section
    {
        QString nom;
        QList<Paire> paires;
        bool operator==(const Section&) const = default;
    };
    QList<Section> charge(const QString& application) const;
    void enregistre(const QString& application, const QList<Section>& sections) const;

    QString dossier_;
};

} // namespace plateforme

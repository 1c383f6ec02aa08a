#pragma once

#include "shared/Resultat.h"

#include <QString>
#include <QStringList>
#include <functional>

// Connexion au serveur d'échange (libcurl) : lister un dossier, envoyer et récupérer un fichier.
// Chiffrée (FTPS explicite, certificat vérifié) sauf quand l'utilisateur a choisi le FTP simple.
// Chaque attente est bornée par le délai ; pendant une attente, la main passe aux événements en
// attente, et l'utilisateur peut l'interrompre.
namespace echange
{

struct ParametresFtp
{
    QString serveur; // nom ou adresse, sans schéma
    int port = 21;
    QString utilisateur;
    QString motDePasse;
    bool nonChiffre = false; // FTP simple : rien n'est chiffré
    // Chaque attente du serveur (connexion, réponse) ; un transfert plus lent que
    // `vitesseMinimale` octets par seconde pendant ce délai échoue aussi.
    int delaiSecondes = 60;
    int vitesseMinimale = 1024;
    // Durée totale d'une opération (un listage, un envoi, une récupération), quoi que fasse le
    // serveur.
    int dureeMaxSecondes = 600;
};

class ClientFtp
{
public:
    // `laissePasser` est appelé pendant les attentes ; il rend faux pour interrompre.
    ClientFtp(ParametresFtp parametres, std::function<bool()> laissePasser);

    // Un nom de serveur utilisable : non vide, sans blanc, sans signe de contrôle ni « / @ : ».
    static bool serveurValable(const QString& serveur);

    // Les noms d'un dossier (segments du chemin depuis la racine du compte).
    Resultat<QStringList> liste(const QStringList& dossier);
    // Envoie un fichier ; les dossiers manquants du chemin sont créés.
    Resultat<void> envoie(const QString& fichierLocal, const QStringList& cheminDistant);
    // Récupère un fichier sous un nom provisoire, renommé une fois complet ; refusé au-delà de
    // `tailleMax` octets.
    Resultat<void> recupere(const QStringList& cheminDistant, const QString& fichierLocal, qint64 tailleMax);

    // Pourquoi la dernière opération a échoué, quand la suite en dépend.
    enum class Cause
    {
        Aucune,
        Interrompue, // par l'utilisateur
        TropGros,    // au-delà de la taille permise
        Absent,      // fichier listé mais introuvable
        Autre
    };
    Cause cause() const { return cause_; }
    bool interrompu() const { return cause_ == Cause::Interrompue; }

private:
    QByteArray url(const QStringList& segments, bool dossier) const;

    ParametresFtp parametres_;
    std::function<bool()> laissePasser_;
    bool interrompu_ = false; // posé par le suivi pendant une opération
    Cause cause_ = Cause::Aucune;
};

} // namespace echange

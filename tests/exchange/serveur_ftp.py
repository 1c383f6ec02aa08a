"""Serveur FTP d'essai sur 127.0.0.1 : un compte jetable, un port choisi par le système.

Usage : serveur_ftp.py racine utilisateur motdepasse [--noms N] [--lent | --goutte]
  --noms FICHIER : le listage (NLST) de tout dossier rend les lignes de FICHIER
  --lent         : données envoyées à 64 Kio/s (pour arrêter le serveur en plein transfert)
  --goutte       : données envoyées à 2 octets par seconde
Écrit le port sur la sortie standard, puis sert jusqu'à ce qu'on l'arrête.
"""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

racine, utilisateur, motdepasse = sys.argv[1:4]
options = sys.argv[4:]

autorisations = DummyAuthorizer()
autorisations.add_user(utilisateur, motdepasse, racine, perm="elradfmw")


class Gestionnaire(FTPHandler):
    noms = None

    def ftp_NLST(self, path):
        if self.noms is None:
            return FTPHandler.ftp_NLST(self, path)
        donnees = "".join(n + "\r\n" for n in self.noms).encode("utf-8")
        self.push_dtp_data(donnees, isproducer=False, cmd="NLST")
        return path


Gestionnaire.authorizer = autorisations
Gestionnaire.auth_failed_timeout = 0.1
Gestionnaire.passive_ports = None
if "--noms" in options:
    with open(options[options.index("--noms") + 1], encoding="utf-8") as f:
        Gestionnaire.noms = [l.rstrip("\n") for l in f]
for option, limite in (("--lent", 64 * 1024), ("--goutte", 2)):
    if option in options:
        ThrottledDTPHandler.read_limit = limite
        ThrottledDTPHandler.write_limit = limite
        Gestionnaire.dtp_handler = ThrottledDTPHandler

serveur = FTPServer(("127.0.0.1", 0), Gestionnaire)
print(serveur.address[1], flush=True)
serveur.serve_forever(timeout=0.5)
